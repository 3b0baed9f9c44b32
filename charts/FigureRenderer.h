#pragma once

#include <fstream>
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

// The figure drawn into the file `path`; empty on success, otherwise the one-line reason.
inline std::optional<std::string> RenderFigure(const Figure& figure, const std::string& path,
                                               ImageFormat format) {
  const Drawing drawing = DrawFigure(figure, format);
  if (drawing.error) return drawing.error;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(drawing.bytes.data(), static_cast<std::streamsize>(drawing.bytes.size()));
  out.close();
  if (!out) return "cannot write the plot " + path;
  return std::nullopt;
}

// False in a build without Qt Charts (-DORVANE_PLOTS=OFF).
bool PlotsAvailable();

// Why a wanted plot cannot be drawn by this build; empty when none is wanted or it can be.
// Checked before any run, so that a long study never ends in a refused plot.
inline std::optional<std::string> PlotRefusal(const std::string& plotFile) {
  if (plotFile.empty() || PlotsAvailable()) return std::nullopt;
  return "--plot is not available: this orvane-cli was built without plots (Qt Charts)";
}

}  // namespace orvane::charts
