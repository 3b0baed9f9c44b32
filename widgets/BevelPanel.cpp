#include "widgets/BevelPanel.h"

#include <qdrawutil.h>

#include <QPainter>

namespace orvane::gui {

namespace {

void DrawBevel(QPainter& painter, const QRect& rect, BevelPanel::Bevel bevel,
               const QPalette& palette) {
  if (bevel == BevelPanel::Bevel::kNone) return;
  qDrawShadePanel(&painter, rect, palette, bevel == BevelPanel::Bevel::kLowered, 1, nullptr);
}

}  // namespace

BevelPanel::BevelPanel(Bevel outer, Bevel inner, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {
  setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect outer = rect();
  DrawBevel(painter, outer, outer_, palette());
  DrawBevel(painter, outer.adjusted(1, 1, -1, -1), inner_, palette());
}

}  // namespace orvane::gui
