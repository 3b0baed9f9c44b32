#include "cli/SweepPlots.h"

#include "charts/SweepCharts.h"
#include "solver/Inputs.h"

namespace orvane::cli {

charts::Figure SweepFigure(const std::vector<VariedInput>& varied,
                           const std::vector<CaseSummary>& summaries, bool unitMm,
                           bool withPasses) {
  charts::SweepLayout layout;
  layout.unitMm = unitMm;
  layout.withPasses = withPasses;
  for (const VariedInput& input : varied) {
    layout.varied.push_back(
        {input.name, solver::UnitName(solver::kInputs[input.field], solver::UnitOf(unitMm)),
         input.values, input.texts});
  }
  std::vector<charts::SweepCase> cases;
  cases.reserve(summaries.size());
  for (const CaseSummary& s : summaries) {
    cases.push_back({s.ok, s.Q, s.Hp, s.HpRatio, s.Pmax, s.XPmax, s.Passes});
  }
  return charts::SweepFigure(layout, cases);
}

}  // namespace orvane::cli
