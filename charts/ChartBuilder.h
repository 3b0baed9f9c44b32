#pragma once

#include "charts/ChartData.h"

class QChart;

namespace orvane::charts {

// A Qt chart of the panel, its looks decided here once for every front-end: a palette of ten
// colours that stay apart for colour-blind readers (then dashed lines), points shown on short
// series, axes fitted to the data with round ticks and no spurious decimals. The caller owns
// the chart (a chart view or a scene takes it).
QChart* BuildChart(const Panel& panel);

}  // namespace orvane::charts
