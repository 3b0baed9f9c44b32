#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvane::cli {

// `orvane-cli read FILE [--csv OUT] [--plot OUT]`: reads a result file back, prints what it
// holds and converts its table. Returns the exit status.
int RunReadCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvane::cli
