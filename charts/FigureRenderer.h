#pragma once

#include <fstream>
#include <optional>
#include <string>

#include "charts/Drawing.h"

namespace orvane::charts {

// The figure's panels drawn in a grid with Qt Charts. Needs no display: without one it draws
// offscreen.
Drawing DrawFigure(const Figure& figure, ImageFormat format);

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The size DrawFigure gives the figure's PNG.
PixelSize NaturalSize(const Figure& figure);

// As DrawFigure, a PNG of `size`: the panels share it in their grid, their texts kept at the
// size they have in the figure's own drawing.
Drawing DrawFigure(const Figure& figure, ImageFormat format, PixelSize size);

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

}  // namespace orvane::charts
