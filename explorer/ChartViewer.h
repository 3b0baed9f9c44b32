#pragma once

#include <QChartView>
#include <QString>

class QGraphicsLineItem;
class QGraphicsSimpleTextItem;

namespace orvane::explorer {

// A chart view for reading values off: a crosshair with the values under the mouse, a dragged
// rectangle zooms in, the wheel zooms, arrow keys and the middle button pan, a double click
// (or ResetZoom) shows the whole chart again. The read-out writes each quantity as the window
// does everywhere.
class ChartViewer : public QChartView {
  Q_OBJECT

 public:
  ChartViewer(QChart* chart, char decimalSeparator, QWidget* parent = nullptr);

  // "x from the meniscus (mm) = 12.5   p (Pa) = 4567" at the place last pointed at; empty
  // when the mouse is outside the plot.
  QString ReadOut() const { return readOut_; }
  void ResetZoom();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void ShowReadOut(const QPointF& viewPosition);
  void HideReadOut();
  // In the window's style of the quantity of the axis so titled.
  QString Number(double value, const QString& axisTitle) const;

  char separator_;
  QString readOut_;
  QGraphicsLineItem* across_ = nullptr;
  QGraphicsLineItem* down_ = nullptr;
  QGraphicsSimpleTextItem* label_ = nullptr;
  bool panning_ = false;
  QPointF panFrom_;
};

}  // namespace orvane::explorer
