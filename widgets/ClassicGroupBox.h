#pragma once

#include <QGroupBox>

namespace orvane::gui {

// A group box in the classic desktop look: an etched frame whose top line runs through the
// middle of the caption. The window's pixel layout was made for this look, so its first row of
// controls sits just under the caption, inside the frame.
class ClassicGroupBox : public QGroupBox {
 public:
  ClassicGroupBox(const QString& caption, QWidget* parent);

  // The row of the frame's top (dark) line: half the caption's height.
  int FrameTop() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane::gui
