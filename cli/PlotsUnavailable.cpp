#include "cli/PlotRenderer.h"

namespace orvane::cli {

// Built without Qt Charts: everything else of the runner works, plots are refused.
std::optional<std::string> RenderFigure(const Figure&, const std::string&, ImageFormat) {
  return "this build of orvane-cli cannot draw plots (built without Qt Charts)";
}

bool PlotsAvailable() {
  return false;
}

}  // namespace orvane::cli
