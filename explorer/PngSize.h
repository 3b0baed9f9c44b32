#pragma once

#include <optional>

#include "charts/FigureRenderer.h"

class QString;
class QWidget;

namespace orvane::explorer {

// The size of every chart exported as PNG: the one chosen last, kept between sessions, or the
// chart's own (`natural`) before any was chosen.
charts::PixelSize PngSize(charts::PixelSize natural);
void RememberPngSize(charts::PixelSize size);

// A figure drawn for a file: a PNG at PngSize, an SVG at the figure's own size.
charts::Drawing DrawExported(const charts::Figure& figure, charts::ImageFormat format);

// The size of a one-chart figure's PNG before any size was chosen.
charts::PixelSize OneChartSize();

// Whether the file named is a PNG, whose size is asked for.
bool NamesPng(const QString& path);

// Asks for the width and height in pixels, starting from PngSize(natural), and remembers the
// answer; nothing when the user cancels.
std::optional<charts::PixelSize> AskPngSize(QWidget* parent, charts::PixelSize natural);

}  // namespace orvane::explorer
