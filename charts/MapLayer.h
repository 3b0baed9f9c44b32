#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QLinearGradient>

#include "charts/ChartData.h"

class QAbstractAxis;
class QChart;

namespace orvane::charts {

// The colour at `t` (0 to 1) of the scale that maps and colour bars share: dark blue through
// purple to orange, each step lighter, so that it reads in grey too and no end fades on white.
QColor ScaleColour(double t);
// The scale as a gradient from `from` (0) to `to` (1).
QLinearGradient ScaleGradient(QPointF from, QPointF to);

// Where `value` sits on `bar`, from 0 to 1 (the middle when the bar has one value).
double ScalePosition(const ColourBar& bar, double value);

// The cells of a map drawn in the chart's plot area, under its grid and curves: a cell of the
// scale's colour around each case, grey where it failed and hatched where it was warned. A
// child of the chart, which owns it; follows the plot area as the chart is laid out.
class MapLayer : public QGraphicsItem {
 public:
  MapLayer(QChart& chart, MapCells cells, ColourBar bar, QAbstractAxis& x, QAbstractAxis& y);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  // The chart's plot area moved.
  void Refit();

 private:
  QChart& chart_;
  MapCells cells_;
  ColourBar bar_;
  QAbstractAxis& x_;
  QAbstractAxis& y_;
};

// The brushes of a failed, a warned and a never run cell, which the legend shows too.
QBrush FailedCellBrush();
QBrush WarnedCellBrush();
QBrush NotRunCellBrush();

// Whether the case of the cell at `k` was never run (a Cancel came first).
bool NotRunCell(const MapCells& cells, std::size_t k);

}  // namespace orvane::charts
