#pragma once

#include <QFont>
#include <QString>

namespace orvane::gui {

// The window font at a height in pixels, as the layout's pixel positions expect: MS PGothic
// where the system has it, otherwise the closest proportional sans-serif family installed.
QFont UiFont(int pixelSize);

}  // namespace orvane::gui
