#pragma once

#include <QImage>

namespace orvane::gui {

// The side view of roll, coater rod, film and bead with the dimension marks of the inputs,
// 230 x 300 pixels, 24 bits.
QImage GeometryDiagram();

}  // namespace orvane::gui
