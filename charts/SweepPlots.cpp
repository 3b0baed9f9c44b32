#include "charts/SweepPlots.h"

#include "charts/SweepCharts.h"
#include "study/SweepVariables.h"

namespace orvane::charts {

charts::Figure SweepFigure(const std::vector<study::VariedInput>& varied,
                           const std::vector<study::CaseSummary>& summaries, bool unitMm,
                           bool withPasses) {
  charts::SweepLayout layout;
  layout.unitMm = unitMm;
  layout.withPasses = withPasses;
  for (const study::VariedInput& input : varied) {
    layout.varied.push_back({input.name, study::VariableUnit(input.field, solver::UnitOf(unitMm)),
                             input.values, input.texts});
  }
  std::vector<charts::SweepCase> cases;
  cases.reserve(summaries.size());
  for (const study::CaseSummary& s : summaries) {
    cases.push_back({s.ok, s.results, s.Passes});
  }
  return charts::SweepFigure(layout, cases);
}

}  // namespace orvane::charts
