#pragma once

class QWidget;

namespace orvane::gui {

// Centres a top-level window, frame included, on the available area of its screen.
void CentreOnScreen(QWidget& window);

}  // namespace orvane::gui
