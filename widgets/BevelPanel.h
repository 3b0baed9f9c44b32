#pragma once

#include <QWidget>

namespace orvane::gui {

// A panel with a one-pixel outer bevel and, optionally, a one-pixel inner bevel inside it.
class BevelPanel : public QWidget {
 public:
  enum class Bevel { kNone, kRaised, kLowered };

  BevelPanel(Bevel outer, Bevel inner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel outer_;
  Bevel inner_;
};

}  // namespace orvane::gui
