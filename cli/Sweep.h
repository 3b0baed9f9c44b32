#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvane::cli {

// `orvane-cli sweep`: runs every combination of the varied inputs, in parallel, and writes the
// summary. `showProgress` draws a bar on `err` (for a terminal). Returns the exit status.
int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    bool showProgress);

}  // namespace orvane::cli
