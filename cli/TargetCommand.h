#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvane::cli {

// `orvane-cli target`: the smallest minimum gap H0 that gives the wanted coating thickness.
// Returns the exit status.
int RunTargetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvane::cli
