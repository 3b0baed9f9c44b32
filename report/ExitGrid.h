#pragma once

#include <optional>

#include "report/ResultReader.h"

namespace orvane::report {

// Where the table of a bead that runs on past the nip stops being its grid: the equal cells of
// the model options' grid from x = 0, continued past the nip, and a last line at the exit x_s
// at most one step after the line before. Each line but the last prints its x to the step, and
// the nip (the bead width) lies inside the table. Empty for a file without a table.
std::optional<ReadError> ExitGridFault(const ResultFileData& data);

}  // namespace orvane::report
