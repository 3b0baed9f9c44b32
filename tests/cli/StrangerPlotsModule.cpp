#include <cstring>

#include "charts/PlotModuleEntry.h"

// The entry point of a chart module built from other sources than the runner's: the runner
// must refuse it before it draws anything, so its drawing fails with a reason of its own.
namespace {

int Draw(const orvane::charts::Figure*, int, void* sink, OrvanePlotsSink take) {
  const char* reason = "drawn by a stranger";
  take(sink, reason, std::strlen(reason));
  return 1;
}

constexpr OrvanePlotsModule kModule = {"orvane-plots 1, orvane 0.0.0", Draw};

}  // namespace

extern "C" __attribute__((visibility("default"))) const OrvanePlotsModule*
orvane_plots_module_v1() {
  return &kModule;
}
