#pragma once

#include <string>
#include <utility>
#include <vector>

#include "explorer/ExplorerRun.h"

namespace orvane::explorer {

// The summary panel as label and value rows, numbers in the run's unit with the decimal
// symbol; a failed case gives its error and cause instead. With the case's grid-converged
// answers (computing, done or failed) when given.
std::vector<std::pair<std::string, std::string>> SummaryRows(
    const CaseResult& result, char decimalSeparator, const ConvergedCase* converged = nullptr);

}  // namespace orvane::explorer
