#include "widgets/ClassicGroupBox.h"

#include <QPainter>

namespace orvane::gui {

namespace {

// The caption starts this far in from the frame's left edge, with a little clear space around
// it so that the frame line does not touch the letters.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

ClassicGroupBox::ClassicGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {}

int ClassicGroupBox::FrameTop() const {
  return fontMetrics().height() / 2;
}

void ClassicGroupBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QPalette& colours = palette();
  // Etched: a dark rectangle with a light one a pixel further in and down.
  const QRect frame = rect().adjusted(0, FrameTop(), -2, -2);
  painter.setPen(colours.color(QPalette::Mid));
  painter.drawRect(frame);
  painter.setPen(colours.color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));

  const QString caption = title();
  if (caption.isEmpty()) return;
  const QFontMetrics metrics = fontMetrics();
  const QRect captionRect(kCaptionLeft, 0, metrics.horizontalAdvance(caption) + 2 * kCaptionPadding,
                          metrics.height());
  painter.fillRect(captionRect, colours.color(backgroundRole()));
  painter.setPen(
      colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(captionRect, Qt::AlignCenter, caption);
}

}  // namespace orvane::gui
