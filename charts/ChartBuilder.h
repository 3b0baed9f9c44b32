#pragma once

#include <QRectF>

#include "charts/ChartData.h"

class QChart;
class QGraphicsScene;

namespace orvane::charts {

// A Qt chart of the panel, its looks decided here once for every front-end: a palette of ten
// colours that stay apart for colour-blind readers (then dashed lines), points shown on short
// series, axes fitted to the data with round ticks and no spurious decimals. The caller owns
// the chart (a chart view or a scene takes it).
QChart* BuildChart(const Panel& panel);

// The figure's charts added to `scene` in a grid of panels of the size a figure file has;
// returns the area they cover.
QRectF LayOutFigure(QGraphicsScene& scene, const Figure& figure);

}  // namespace orvane::charts
