#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/ProgressBar.h"

namespace orvane::cli {

// `orvane-cli sweep`: runs every combination of the varied inputs, in parallel, and writes the
// summary, showing on `err` how far it is in the `progress` form. Returns the exit status.
int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    ProgressForm progress);

}  // namespace orvane::cli
