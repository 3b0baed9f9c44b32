#include "report/GridCsv.h"

#include "report/NumberText.h"

namespace orvane::report {

namespace {

std::string Header(solver::Unit unit) {
  const std::string length(solver::LengthUnitName(unit));
  std::string header =
      "x (" + length + "),P (Pa),P/Pmax (-),dP/dx (Pa/" + length + "),H (" + length + ")";
  for (int j = 0; j < solver::kProfilePoints; ++j) {
    header += ",V" + std::to_string(j) + " (" + length + "/s)";
  }
  return header + "\n";
}

// One line of numbers, each written by `text`.
template <typename Text>
void AppendLine(std::string& csv, const Text& text, long double x, double p, double ratio,
                long double gradient, long double h, const solver::VelocityProfile& v,
                long double scale) {
  csv += text(static_cast<double>(x * scale));
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "," + text.
  for (const double value :
       {p, ratio, static_cast<double>(gradient / scale), static_cast<double>(h * scale)}) {
    csv += ',';
    csv += text(value);
  }
  for (const double speed : v) {
    csv += ',';
    csv += text(static_cast<double>(speed * scale));
  }
  csv += '\n';
}

}  // namespace

std::string GridCsv(const solver::CalculationState& state) {
  return GridCsv(state, solver::Unit::kCm);
}

std::string GridCsv(const solver::CalculationState& state, solver::Unit unit) {
  const long double scale = solver::LengthFromCm(unit);
  std::string csv = Header(unit);
  for (std::int32_t i = 0; i <= state.N; ++i) {
    const auto at = static_cast<std::size_t>(i);
    AppendLine(csv, ExactText, state.X[at], state.P[i], state.PRatio[at], state.DPdx[at],
               state.H[at], state.V[at], scale);
  }
  return csv;
}

std::string GridCsv(const ResultFileData& data) {
  const auto shortest = [](double value) { return ShortestText(value, '.'); };
  std::string csv = Header(solver::UnitOf(data.unitMm));
  for (const ResultTableRow& row : data.table) {
    AppendLine(csv, shortest, row.X, row.P, row.PRatio, row.DPdx, row.H, row.V, 1.0L);
  }
  return csv;
}

}  // namespace orvane::report
