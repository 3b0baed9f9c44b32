#pragma once

#include <optional>
#include <string>

#include "charts/Drawing.h"

// orvane-cli's plots. The drawing (Qt Charts, the desktop programs' code) is the chart module
// orvane-plots.so, loaded only when a plot is wanted, so that the runner links no Qt and a
// system without the desktop programs can run it. It is looked for, the first found serving:
//   - $ORVANE_PLOTS_MODULE, when set, and then nowhere else;
//   - beside the running executable (the build tree);
//   - in the installed programs' private folder <libdir>/orvane-coater-analysis/, found from
//     the executable's folder (bin/../lib/...), wherever the programs were installed.
// A module built from another version of the programs is refused: the figure crosses into it
// as the C++ object itself.
namespace orvane::charts {

// Why a wanted plot cannot be drawn; empty when none is wanted or it can be. Checked before
// any run, so that a long study never ends in a refused plot. Loads the module.
std::optional<std::string> PlotRefusal(const std::string& plotFile,
                                       const std::string& option = "--plot");

// The figure drawn by the chart module.
Drawing DrawWithModule(const Figure& figure, ImageFormat format);

}  // namespace orvane::charts
