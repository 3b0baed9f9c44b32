#include "report/LoadLine.h"

#include "report/NumberForms.h"
#include "report/ResultLabels.h"

namespace orvane::report {

std::string LoadLine(const solver::CalculationState& state, char decimalSeparator) {
  std::string line = "Load on Rod W (N/m)";
  line.resize(kSummaryEqualsColumn, ' ');
  return line + "=  " + FormatExponent(state.results.W, 3, 2, decimalSeparator);
}

}  // namespace orvane::report
