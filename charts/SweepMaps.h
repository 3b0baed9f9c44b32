#pragma once

#include <vector>

#include "charts/ChartData.h"
#include "charts/SweepCharts.h"

// Operating-window maps of a study over two inputs.
namespace orvane::charts {

// One panel per summary value: its colour over the first input (across) and the second (up),
// a cell around each case, with contour lines at round values; warned cases hatched, failed
// ones grey. Needs two varied inputs; `cases` in case order, the second varying fastest.
Figure SweepMapFigure(const SweepLayout& layout, const std::vector<SweepCase>& cases);

}  // namespace orvane::charts
