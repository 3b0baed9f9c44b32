#pragma once

#include <optional>
#include <string>

#include "charts/ChartData.h"

namespace orvane::charts {

// A figure drawn as the bytes of a PNG or SVG file; the caller writes them and checks the write.
struct Drawing {
  std::string bytes;
  std::optional<std::string> error;  // the one-line reason when nothing could be drawn
};

// What draws a figure for a front-end: Qt Charts linked in (the desktop programs), or the chart
// module loaded when a plot is wanted (orvane-cli, which links no Qt).
using FigureDrawer = Drawing (*)(const Figure& figure, ImageFormat format);

}  // namespace orvane::charts
