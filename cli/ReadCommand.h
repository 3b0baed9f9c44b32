#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace orvane::cli {

// `orvane-cli read FILE [--csv OUT] [--plot OUT]`: reads a result file back, prints what it
// holds and converts its table; FILE '-' is read from `in`. Returns the exit status.
int RunReadCommandFrom(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                       std::ostream& err);
// As RunReadCommandFrom, '-' being standard input.
int RunReadCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvane::cli
