#pragma once

#include <optional>

#include "report/ResultReader.h"

namespace orvane::report {

// Where a result file's table stops being the grid a run prints: it starts at x = 0 and goes
// up one grid step (0.01 mm, 0.001 cm) a line to the bead width the conditions print, to that
// width's last printed digit. A line deleted, doubled or moved, or lines cut off at the end,
// show here with the line that holds them; the last few lines only as far as the width's
// printed digits tell. Empty for a file without a table.
std::optional<ReadError> GridFault(const ResultFileData& data);

}  // namespace orvane::report
