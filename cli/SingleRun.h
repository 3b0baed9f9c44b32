#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvane::cli {

// The runner's default command: one calculation. `commands` are the runner's other commands,
// for the help. Returns the exit status.
int RunSingle(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::vector<std::string>& commands);

}  // namespace orvane::cli
