#include "explorer/SummaryText.h"

#include <cmath>

#include "charts/DisplayUnits.h"
#include "report/NumberForms.h"

namespace orvane::explorer {

namespace {

std::string Number(double value, char sep) {
  return report::FormatGeneral(value, 6, 0, sep);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SummaryRows(const CaseResult& r, char sep) {
  if (!r.ok) {
    std::vector<std::pair<std::string, std::string>> rows = {{"Run failed", r.error}};
    if (!r.cause.empty()) rows.emplace_back("Cause", r.cause);
    return rows;
  }
  const solver::CalculationState& s = r.state;
  const charts::LengthUnit u = charts::LengthUnitFor(s.UnitMm);
  const double l = u.perCm;
  std::vector<std::pair<std::string, std::string>> rows = {
      {"Flow rate Q", Number(s.Q * l * l, sep) + " " + u.name + "\xC2\xB2/s"},
      {"Coating thickness Hp", Number(s.Hp * l, sep) + " " + u.name},
      {"Thickness ratio Hp/H0", Number(s.HpRatio, sep)},
      {"Maximum pressure Pmax", Number(s.Pmax, sep) + " Pa"},
      {"Position of Pmax", Number(s.XPmax * l, sep) + " " + u.name + " from the meniscus"},
      {"Grid points", std::to_string(s.N + 1)},
  };
  if (r.hpGridError) {
    rows.emplace_back("Grid error of Hp (estimate)",
                      report::FormatFixed(*r.hpGridError * 100, 3, 3, sep) + " %");
  }
  for (const auto& warning : r.warnings) rows.emplace_back("Warning", warning);
  return rows;
}

}  // namespace orvane::explorer
