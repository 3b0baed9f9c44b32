#include "report/GridCsv.h"

#include "report/NumberText.h"

namespace orvane::report {

namespace {

std::string Header() {
  std::string header = "x (cm),P (Pa),P/Pmax (-),dP/dx (Pa/cm),H (cm)";
  for (int j = 0; j < solver::kProfilePoints; ++j) {
    header += ",V" + std::to_string(j) + " (cm/s)";
  }
  return header + "\n";
}

}  // namespace

std::string GridCsv(const solver::CalculationState& state) {
  std::string csv = Header();
  for (std::int32_t i = 0; i <= state.N; ++i) {
    const auto at = static_cast<std::size_t>(i);
    csv += ExactText(state.X[at]);
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "," + text.
    for (const double value : {state.P[i], state.PRatio[at], state.DPdx[at], state.H[at]}) {
      csv += ',';
      csv += ExactText(value);
    }
    for (const double v : state.V[at]) {
      csv += ',';
      csv += ExactText(v);
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace orvane::report
