#pragma once

#include <optional>
#include <string>

#include "cli/PlotData.h"

namespace orvane::cli {

// Draws the figure's panels in a grid into `path` as PNG or SVG. Empty on success, otherwise
// the one-line reason. Needs no display: without one it draws offscreen.
std::optional<std::string> RenderFigure(const Figure& figure, const std::string& path,
                                        ImageFormat format);

}  // namespace orvane::cli
