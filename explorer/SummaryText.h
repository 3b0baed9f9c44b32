#pragma once

#include <string>
#include <vector>

#include "explorer/ExplorerRun.h"

namespace orvane::explorer {

struct SummaryRow {
  std::string label;
  std::string value;
  // A sentence (an error, a warning, a state of the converged values) rather than a number:
  // shown across the panel after its label instead of in a column beside it.
  bool words = false;
};

// The summary panel as label and value rows, numbers in the run's unit with the decimal
// symbol; a failed case gives its error and cause instead. With the case's grid-converged
// answers (computing, done or failed) when given.
std::vector<SummaryRow> SummaryRows(const CaseResult& result, char decimalSeparator,
                                    const ConvergedCase* converged = nullptr);

}  // namespace orvane::explorer
