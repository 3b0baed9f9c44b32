#pragma once

#include <optional>
#include <string>

#include "charts/ChartData.h"

namespace orvane::charts {

// The figure's panels drawn in a grid, as the bytes of a PNG or SVG file; the caller writes
// them and checks the write. Needs no display: without one it draws offscreen.
struct Drawing {
  std::string bytes;
  std::optional<std::string> error;  // the one-line reason when nothing could be drawn
};
Drawing DrawFigure(const Figure& figure, ImageFormat format);

// False in a build without Qt Charts (-DORVANE_PLOTS=OFF).
bool PlotsAvailable();

// Why a wanted plot cannot be drawn by this build; empty when none is wanted or it can be.
// Checked before any run, so that a long study never ends in a refused plot.
inline std::optional<std::string> PlotRefusal(const std::string& plotFile) {
  if (plotFile.empty() || PlotsAvailable()) return std::nullopt;
  return "--plot is not available: this orvane-cli was built without plots (Qt Charts)";
}

}  // namespace orvane::charts
