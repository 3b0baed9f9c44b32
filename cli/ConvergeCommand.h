#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvane::cli {

// `orvane-cli converge`: the grid-converged answers of a single run's inputs and the error of
// the result file's values. Returns the exit status.
int RunConvergeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvane::cli
