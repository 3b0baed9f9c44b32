#include "explorer/ChartViewer.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPen>
#include <QWheelEvent>
#include <cmath>
#include <string>

#include "explorer/NumberStyles.h"

namespace orvane::explorer {

namespace {

constexpr double kWheelZoom = 1.25;  // per notch
constexpr double kKeyPan = 30;       // pixels per arrow key

QString AxisTitle(QChart* chart, Qt::Orientation orientation, const QString& otherwise) {
  const auto axes = chart->axes(orientation);
  return axes.isEmpty() || axes.front()->titleText().isEmpty() ? otherwise
                                                               : axes.front()->titleText();
}

}  // namespace

ChartViewer::ChartViewer(QChart* chart, char decimalSeparator, QWidget* parent)
    : QChartView(chart, parent), separator_(decimalSeparator) {
  setRubberBand(QChartView::RectangleRubberBand);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setToolTip(
      "Drag a rectangle to zoom in, turn the wheel to zoom, arrow keys or the middle "
      "button to pan, double-click for the whole chart");
  QPen pen(QColor(0x606060), 0.8, Qt::DashLine);
  // The view's scene outlives the charts the window puts in it.
  across_ = scene()->addLine({}, pen);
  down_ = scene()->addLine({}, pen);
  label_ = scene()->addSimpleText({});
  for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{across_, down_, label_}) {
    item->setZValue(1000);
  }
  HideReadOut();
}

void ChartViewer::ResetZoom() {
  chart()->zoomReset();
}

QString ChartViewer::Number(double value, const QString& axisTitle) const {
  const std::string title = axisTitle.toStdString();
  return QString::fromStdString(ShownNumber(value, UnitInTitle(title), separator_));
}

void ChartViewer::ShowReadOut(const QPointF& viewPosition) {
  QChart* c = chart();
  const QPointF scenePoint = mapToScene(viewPosition.toPoint());
  const QPointF inChart = c->mapFromScene(scenePoint);
  const QRectF plot = c->plotArea();
  if (!plot.contains(inChart) || c->series().isEmpty()) return HideReadOut();
  const QPointF value = c->mapToValue(inChart, c->series().front());
  const QString across = AxisTitle(c, Qt::Horizontal, "x");
  const QString up = AxisTitle(c, Qt::Vertical, "y");
  readOut_ =
      across + " = " + Number(value.x(), across) + "   " + up + " = " + Number(value.y(), up);
  const QPointF topLeft = c->mapToScene(plot.topLeft());
  const QPointF bottomRight = c->mapToScene(plot.bottomRight());
  across_->setLine(topLeft.x(), scenePoint.y(), bottomRight.x(), scenePoint.y());
  down_->setLine(scenePoint.x(), topLeft.y(), scenePoint.x(), bottomRight.y());
  label_->setText(readOut_);
  // Beside the cursor, kept inside the plot.
  const QRectF box = label_->boundingRect();
  const double x = std::min(scenePoint.x() + 8, bottomRight.x() - box.width());
  const double y = std::max(scenePoint.y() - box.height() - 4, topLeft.y());
  label_->setPos(x, y);
  for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{across_, down_, label_}) {
    item->show();
  }
}

void ChartViewer::HideReadOut() {
  readOut_.clear();
  for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{across_, down_, label_}) {
    item->hide();
  }
}

void ChartViewer::mouseMoveEvent(QMouseEvent* event) {
  if (panning_) {
    const QPointF step = event->position() - panFrom_;
    chart()->scroll(-step.x(), step.y());
    panFrom_ = event->position();
  }
  ShowReadOut(event->position());
  QChartView::mouseMoveEvent(event);
}

void ChartViewer::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    panning_ = true;
    panFrom_ = event->position();
    return;
  }
  QChartView::mousePressEvent(event);
}

void ChartViewer::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    panning_ = false;
    return;
  }
  QChartView::mouseReleaseEvent(event);
}

void ChartViewer::mouseDoubleClickEvent(QMouseEvent* event) {
  ResetZoom();
  event->accept();
}

void ChartViewer::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  chart()->zoom(std::pow(kWheelZoom, notches));
  event->accept();
}

void ChartViewer::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return chart()->scroll(-kKeyPan, 0);
    case Qt::Key_Right:
      return chart()->scroll(kKeyPan, 0);
    case Qt::Key_Up:
      return chart()->scroll(0, kKeyPan);
    case Qt::Key_Down:
      return chart()->scroll(0, -kKeyPan);
    case Qt::Key_Home:
      return ResetZoom();
    default:
      QChartView::keyPressEvent(event);
  }
}

void ChartViewer::leaveEvent(QEvent* event) {
  HideReadOut();
  QChartView::leaveEvent(event);
}

}  // namespace orvane::explorer
