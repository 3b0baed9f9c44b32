#pragma once

#include <optional>

#include "report/ResultReader.h"

namespace orvane::report {

// Where a result file's table stops being the grid a run prints. A run of the legacy model
// places x = L - (N - i) steps (0.01 mm, 0.001 cm) in extended precision and stores it; a run of
// the model options spans the bead in N equal cells from x = 0 to x = L. Either way each line
// prints its x to the step, so the table goes up one step a line, except where the bead width
// lies half a step off the grid: there the half-way xs round up or down as the last bits of L
// and of each stored x fall. The file prints L to fewer digits, so every width the table's
// length and that rounding admit is tried, and the table is refused only when none prints it.
// A line deleted, doubled or moved, or lines cut off at the end, show here with the line that
// holds them; the last few lines only as far as the width's printed digits tell. Empty for a
// file without a table.
std::optional<ReadError> GridFault(const ResultFileData& data);

}  // namespace orvane::report
