#pragma once

#include <QRectF>
#include <QSizeF>
#include <string>

#include "charts/ChartData.h"
#include "charts/ChartLook.h"

class QChart;
class QGraphicsScene;

namespace orvane::charts {

// A Qt chart of the panel, its looks decided here once for every front-end: a palette of ten
// colours that stay apart for colour-blind readers (then dashed lines), points shown on short
// series, axes fitted to the data with round ticks and no spurious decimals. The caller owns
// the chart (a chart view or a scene takes it). A window passes its decimal symbol, which then
// shows in ticks and legends; files keep the full stop every reader of them expects.
QChart* BuildChart(const Panel& panel, char decimalSeparator = '.');
// The same in a window's look: its decimal symbol and its ticks.
QChart* BuildChart(const Panel& panel, const ChartLook& look);

// `text` with each full stop between two digits written as `decimalSeparator`.
std::string WithDecimalSymbol(std::string text, char decimalSeparator);

// The figure's charts added to `scene` in a grid of panels of the size a figure file has, or
// of `panelSize` when given; returns the area they cover.
QRectF LayOutFigure(QGraphicsScene& scene, const Figure& figure, QSizeF panelSize = {});

// The size of a figure file's panel, in pixels.
QSizeF FigurePanelSize();

}  // namespace orvane::charts
