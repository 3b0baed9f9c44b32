#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/ChartData.h"
#include "charts/ChartLook.h"
#include "solver/CalculationState.h"

// The charts as the window shows them: numbers in the window's style of each quantity, units
// with superscripts, inputs by their symbols. Files keep the command line's charts.
namespace orvane::explorer {

// The window's decimal symbol, and ticks in the style of the quantity of each axis's unit.
charts::ChartLook WindowChartLook(char decimalSeparator);

// The run chart `chart` (a name of charts::kRunCharts) of `s`: its marks (Pmax, the nip) and
// the place of its profile across the gap (at grid index `profile`) in the window's style.
void RestyleRunPanel(charts::Panel& panel, const std::string& chart,
                     const solver::CalculationState& s, std::int32_t profile,
                     char decimalSeparator);

// The run chart at `tab` (an index of charts::kRunCharts) of `s` as the window draws it, its
// profiles across the gap at `place` (0 the meniscus, 1 the nip). Built on the worker with the
// case, so that the window only swaps finished series in.
charts::Panel WindowRunPanel(const solver::CalculationState& s, std::size_t tab, double place,
                             char decimalSeparator);

// Every run chart of `s` so.
std::vector<charts::Panel> WindowRunPanels(const solver::CalculationState& s, double place,
                                           char decimalSeparator);

// Units with superscripts in every title, axis and legend of a study's figure.
void ShowUnitsIn(charts::Figure& figure);

}  // namespace orvane::explorer
