#include "widgets/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace orvane::gui {

namespace {

using Drawing = std::function<void(QPainter&, bool enabled)>;

QPixmap PaintPixmap(int size, const Drawing& draw, bool enabled, bool smooth = true) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  draw(painter, enabled);
  return pixmap;
}

QIcon GlyphPair(const Drawing& draw) {
  QIcon icon;
  icon.addPixmap(PaintPixmap(kGlyphSize, draw, true), QIcon::Normal);
  icon.addPixmap(PaintPixmap(kGlyphSize, draw, false), QIcon::Disabled);
  return icon;
}

QColor Shade(const QColor& colour, bool enabled) {
  return enabled ? colour : QColor(128, 128, 128);
}

void DrawCheckMark(QPainter& painter, bool enabled) {
  QPainterPath tick;
  tick.moveTo(2.5, 9.5);
  tick.lineTo(7.0, 14.5);
  tick.lineTo(15.5, 3.5);
  painter.setPen(
      QPen(Shade(QColor(0, 128, 0), enabled), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
}

void DrawOpenDoor(QPainter& painter, bool enabled) {
  const QColor frame = Shade(QColor(64, 64, 64), enabled);
  painter.setPen(QPen(frame, 1.0));
  painter.setBrush(Shade(QColor(255, 255, 255), enabled).lighter(enabled ? 100 : 150));
  painter.drawRect(QRectF(3.5, 1.5, 11, 15));  // the doorway
  const QPolygonF leaf({{3.5, 1.5}, {9.5, 3.5}, {9.5, 17.5}, {3.5, 16.5}});
  painter.setBrush(Shade(QColor(160, 96, 32), enabled));
  painter.drawPolygon(leaf);
  painter.setBrush(Shade(QColor(255, 220, 0), enabled));
  painter.drawEllipse(QPointF(8.0, 10.0), 0.9, 0.9);  // the handle
}

// Drawn without smoothing in colours of the 16-colour palette only.
void DrawProgramIcon(QPainter& painter, bool /*enabled*/) {
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(QColor(192, 192, 192));
  painter.drawEllipse(QPointF(15.5, 31.0), 13.0, 13.0);  // roll, cut by the lower edge
  painter.setBrush(QColor(0, 0, 255));
  const QPolygonF bead({{15.5, 16.0}, {21.5, 14.0}, {24.5, 20.5}, {15.5, 18.0}});
  painter.drawPolygon(bead);
  painter.setBrush(QColor(128, 128, 128));
  painter.drawPie(QRectF(6.5, -2.0, 18, 18), -90 * 16, 270 * 16);  // rod with its cut quarter
  painter.setPen(QPen(QColor(255, 0, 0), 2.0));
  painter.drawLine(QPointF(0.0, 18.0), QPointF(15.5, 18.0));  // the film leaving to the left
}

}  // namespace

QIcon CheckMarkGlyph() {
  return GlyphPair(DrawCheckMark);
}

QIcon OpenDoorGlyph() {
  return GlyphPair(DrawOpenDoor);
}

QPixmap ProgramIconPixmap() {
  return PaintPixmap(32, DrawProgramIcon, true, false);
}

QIcon ProgramIcon() {
  return QIcon(ProgramIconPixmap());
}

}  // namespace orvane::gui
