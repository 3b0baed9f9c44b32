#include <exception>
#include <string>

#include "charts/FigureRenderer.h"
#include "charts/PlotModuleEntry.h"

// The chart module orvane-plots.so: the desktop programs' drawing, for orvane-cli to load.
namespace {

using orvane::charts::ImageFormat;

void Hand(void* sink, OrvanePlotsSink take, const std::string& text) {
  take(sink, text.data(), text.size());
}

// No exception may leave the module: the loader is a C interface.
int Draw(const orvane::charts::Figure* figure, int format, void* sink, OrvanePlotsSink take) {
  if (format != static_cast<int>(ImageFormat::kPng) &&
      format != static_cast<int>(ImageFormat::kSvg)) {
    Hand(sink, take, "the chart module draws PNG or SVG only");
    return 1;
  }
  try {
    const auto drawing = orvane::charts::DrawFigure(*figure, static_cast<ImageFormat>(format));
    Hand(sink, take, drawing.error ? *drawing.error : drawing.bytes);
    return drawing.error ? 1 : 0;
  } catch (const std::exception& error) {
    Hand(sink, take, std::string("cannot draw the plot: ") + error.what());
  } catch (...) {
    Hand(sink, take, "cannot draw the plot");
  }
  return 1;
}

constexpr OrvanePlotsModule kModule = {ORVANE_PLOTS_ABI_TAG, Draw};

}  // namespace

extern "C" __attribute__((visibility("default"))) const OrvanePlotsModule*
orvane_plots_module_v1() {
  return &kModule;
}
