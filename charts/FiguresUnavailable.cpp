#include "charts/PlotModule.h"

namespace orvane::charts {

// Built without Qt Charts (-DORVANE_PLOTS=OFF): there is no chart module to load, and
// everything else of the runner works.
std::optional<std::string> PlotRefusal(const std::string& plotFile, const std::string& option) {
  if (plotFile.empty()) return std::nullopt;
  return option + " is not available: this orvane-cli was built without plots (Qt Charts)";
}

Drawing DrawWithModule(const Figure&, ImageFormat) {
  return {{}, "this build cannot draw plots (built without Qt Charts)"};
}

}  // namespace orvane::charts
