#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvane::cli {

// The runner's default command: one calculation. Returns the exit status.
int RunSingle(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvane::cli
