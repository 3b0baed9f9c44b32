#include "charts/MapLayer.h"

#include <QChart>
#include <QLogValueAxis>
#include <QPainter>
#include <QValueAxis>
#include <array>
#include <cmath>

#include "charts/AxisScales.h"

namespace orvane::charts {

namespace {

// Stops of the scale, evenly spaced.
constexpr std::array<QRgb, 5> kScale = {0x0D0887, 0x6A00A8, 0xB12A90, 0xE16462, 0xFCA636};
constexpr QRgb kFailedGrey = 0xD0D0D0;
constexpr QRgb kHatch = 0x202020;
// The layer lies above the plot area's background and below the grid and series.
constexpr double kUnderTheGrid = 0.5;

int Blend(int a, int b, double t) {
  return static_cast<int>(std::lround(a + (b - a) * t));
}

// Pixels along an axis from its start, for a value on it.
double Along(const QAbstractAxis& axis, double value, double length) {
  if (const auto* log = qobject_cast<const QLogValueAxis*>(&axis)) {
    const double low = std::log10(log->min());
    return (std::log10(value) - low) / (std::log10(log->max()) - low) * length;
  }
  const auto& linear = static_cast<const QValueAxis&>(axis);
  return (value - linear.min()) / (linear.max() - linear.min()) * length;
}

}  // namespace

QColor ScaleColour(double t) {
  t = std::clamp(std::isfinite(t) ? t : 0.5, 0.0, 1.0) * (kScale.size() - 1);
  const auto at = std::min(static_cast<std::size_t>(t), kScale.size() - 2);
  const double f = t - static_cast<double>(at);
  const QColor a(kScale[at]);
  const QColor b(kScale[at + 1]);
  return {Blend(a.red(), b.red(), f), Blend(a.green(), b.green(), f), Blend(a.blue(), b.blue(), f)};
}

QLinearGradient ScaleGradient(QPointF from, QPointF to) {
  QLinearGradient gradient(from, to);
  for (std::size_t i = 0; i < kScale.size(); ++i) {
    gradient.setColorAt(static_cast<double>(i) / (kScale.size() - 1), QColor(kScale[i]));
  }
  return gradient;
}

double ScalePosition(const ColourBar& bar, double value) {
  if (!(bar.high > bar.low)) return 0.5;
  if (bar.log) {
    return (std::log10(value) - std::log10(bar.low)) / (std::log10(bar.high) - std::log10(bar.low));
  }
  return (value - bar.low) / (bar.high - bar.low);
}

QBrush FailedCellBrush() {
  return QBrush(QColor(kFailedGrey));
}

QBrush WarnedCellBrush() {
  return QBrush(QColor(kHatch), Qt::DiagCrossPattern);
}

QBrush NotRunCellBrush() {
  return QBrush(QColor(kHatch), Qt::Dense6Pattern);
}

bool NotRunCell(const MapCells& cells, std::size_t k) {
  return k < cells.unrun.size() && cells.unrun[k];
}

MapLayer::MapLayer(QChart& chart, MapCells cells, ColourBar bar, QAbstractAxis& x, QAbstractAxis& y)
    : QGraphicsItem(&chart),
      chart_(chart),
      cells_(std::move(cells)),
      bar_(std::move(bar)),
      x_(x),
      y_(y) {
  setZValue(kUnderTheGrid);
}

QRectF MapLayer::boundingRect() const {
  return chart_.plotArea();
}

void MapLayer::Refit() {
  prepareGeometryChange();
  update();
}

void MapLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF plot = chart_.plotArea();
  const bool logX = qobject_cast<QLogValueAxis*>(&x_) != nullptr;
  const bool logY = qobject_cast<QLogValueAxis*>(&y_) != nullptr;
  const auto xs = CellEdges(cells_.x, logX);
  const auto ys = CellEdges(cells_.y, logY);
  painter->save();
  painter->setClipRect(plot);
  // Neighbouring cells meet without the seam that smoothing their edges would leave.
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(Qt::NoPen);
  const std::size_t ny = cells_.y.size();
  for (std::size_t i = 0; i < cells_.x.size(); ++i) {
    const double left = plot.left() + Along(x_, xs[i], plot.width());
    const double right = plot.left() + Along(x_, xs[i + 1], plot.width());
    for (std::size_t j = 0; j < ny; ++j) {
      const double bottom = plot.bottom() - Along(y_, ys[j], plot.height());
      const double top = plot.bottom() - Along(y_, ys[j + 1], plot.height());
      const QRectF cell(QPointF(left, top), QPointF(right, bottom));
      const double value = cells_.values[i * ny + j];
      if (!std::isfinite(value)) {
        painter->fillRect(cell,
                          NotRunCell(cells_, i * ny + j) ? NotRunCellBrush() : FailedCellBrush());
        continue;
      }
      painter->fillRect(cell, ScaleColour(ScalePosition(bar_, value)));
      if (cells_.warned[i * ny + j]) {
        // Dark and light lines crossing: seen on every colour of the scale.
        painter->fillRect(cell, QBrush(Qt::white, Qt::BDiagPattern));
        painter->fillRect(cell, QBrush(QColor(kHatch), Qt::FDiagPattern));
      }
    }
  }
  painter->restore();
}

}  // namespace orvane::charts
