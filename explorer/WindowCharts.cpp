#include "explorer/WindowCharts.h"

#include <algorithm>
#include <cstddef>

#include "charts/DisplayUnits.h"
#include "charts/RunCharts.h"
#include "explorer/NumberStyles.h"
#include "explorer/SweepVariableWords.h"
#include "solver/Inputs.h"
#include "study/Quantities.h"

namespace orvane::explorer {

namespace {

std::string Measure(double value, const std::string& unit, char sep) {
  return ShownNumber(value, unit, sep) + " " + unit;
}

// A caption names the fixed inputs as the command line does ("mu = 50.0 Pa.s"); the window
// names them by their symbols.
std::string SymbolsFor(std::string caption) {
  for (std::size_t i = 0; i < solver::kInputCount; ++i) {
    const std::string name = std::string(solver::kInputs[i].name) + " = ";
    const std::string symbol = VariableSymbol(i) + " = ";
    for (std::size_t at = caption.find(name); at != std::string::npos;
         at = caption.find(name, at + 1)) {
      if (at == 0 || (at >= 2 && caption.compare(at - 2, 2, ", ") == 0)) {
        caption.replace(at, name.size(), symbol);
      }
    }
  }
  return caption;
}

}  // namespace

charts::ChartLook WindowChartLook(char decimalSeparator) {
  return {decimalSeparator, [](const std::string& title, const charts::AxisTicks& ticks) {
            return TickFormat(StyleOf(UnitInTitle(title)), ticks);
          }};
}

// The words around the numbers are the chart code's own (charts/RunCharts.cpp); only the
// numbers take the window's style, from the full values rather than the rounded legend.
void RestyleRunPanel(charts::Panel& panel, const std::string& chart,
                     const solver::CalculationState& s, std::int32_t profile, char sep) {
  if (s.N < 0) return;
  const charts::LengthUnit u = charts::LengthUnitFor(s.UnitMm);
  const auto at = [](std::int32_t i) { return static_cast<std::size_t>(i); };
  // As the summary has it.
  const study::QuantityInfo& position =
      study::kQuantities[static_cast<std::size_t>(study::Quantity::kXPmax)];
  for (charts::Curve& curve : panel.curves) {
    if (curve.style == charts::CurveStyle::kPoints && curve.pointLabel == "Pmax") {
      curve.name = "Pmax = " + Measure(s.results.Pmax, "Pa", sep) + " at x = " +
                   Measure(study::InChosenUnit(position, s.results.XPmax, s.UnitMm), u.name, sep);
    } else if (curve.style == charts::CurveStyle::kPoints && curve.pointLabel == "H0") {
      curve.name = "nip: H0 = " + Measure(s.H[at(s.N)] * u.perCm, u.name, sep);
    }
  }
  if (chart == "velocity-across" && panel.curves.size() == 1) {
    const std::int32_t i = std::clamp(profile, 0, s.N);
    panel.curves.front().name = "x = " + Measure(s.X[at(i)] * u.perCm, u.name, sep);
  }
}

charts::Panel WindowRunPanel(const solver::CalculationState& s, std::size_t tab, double place,
                             char sep) {
  const charts::RunChart& chart = charts::kRunCharts[tab];
  const auto profile = static_cast<std::int32_t>(place * s.N + 0.5);
  charts::Panel panel = chart.build(s, {profile});
  RestyleRunPanel(panel, chart.name, s, profile, sep);
  return panel;
}

std::vector<charts::Panel> WindowRunPanels(const solver::CalculationState& s, double place,
                                           char sep) {
  std::vector<charts::Panel> panels;
  if (s.N < 0) return panels;
  for (std::size_t t = 0; t < charts::kRunCharts.size(); ++t) {
    panels.push_back(WindowRunPanel(s, t, place, sep));
  }
  return panels;
}

void ShowUnitsIn(charts::Figure& figure) {
  for (charts::Panel& panel : figure.panels) {
    for (std::string* text :
         {&panel.title, &panel.xLabel, &panel.yLabel, &panel.note, &panel.caption}) {
      *text = ShownUnits(*text);
    }
    panel.caption = SymbolsFor(panel.caption);
    for (charts::Curve& curve : panel.curves) curve.name = ShownUnits(curve.name);
  }
}

}  // namespace orvane::explorer
