#pragma once

#include <QFont>
#include <QString>

namespace orvane::gui {

// The window's font family: MS PGothic where the system has it, otherwise the closest
// proportional sans-serif family installed.
QString UiFontFamily();

// The window font at a height in pixels, as the layout's pixel positions expect.
QFont UiFont(int pixelSize);

}  // namespace orvane::gui
