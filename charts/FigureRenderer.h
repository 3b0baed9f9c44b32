#pragma once

#include <optional>
#include <string>

#include "charts/ChartData.h"

namespace orvane::charts {

// Draws the figure's panels in a grid into `path` as PNG or SVG. Empty on success, otherwise
// the one-line reason. Needs no display: without a running application it makes one that
// draws offscreen.
std::optional<std::string> RenderFigure(const Figure& figure, const std::string& path,
                                        ImageFormat format);

// False in a build without Qt Charts (-DORVANE_PLOTS=OFF).
bool PlotsAvailable();

// Why a wanted plot cannot be drawn by this build; empty when none is wanted or it can be.
// Checked before any run, so that a long study never ends in a refused plot.
inline std::optional<std::string> PlotRefusal(const std::string& plotFile) {
  if (plotFile.empty() || PlotsAvailable()) return std::nullopt;
  return "--plot is not available: this orvane-cli was built without plots (Qt Charts)";
}

}  // namespace orvane::charts
