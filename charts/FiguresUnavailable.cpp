#include "charts/FigureRenderer.h"

namespace orvane::charts {

// Built without Qt Charts: everything else of the programs works, charts are refused.
Drawing DrawFigure(const Figure&, ImageFormat) {
  return {{}, "this build cannot draw plots (built without Qt Charts)"};
}

bool PlotsAvailable() {
  return false;
}

}  // namespace orvane::charts
