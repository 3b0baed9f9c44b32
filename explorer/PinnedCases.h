#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/ChartData.h"
#include "explorer/ExplorerRun.h"
#include "run/RunSequence.h"

namespace orvane::explorer {

// A case kept to compare later ones with: its run and the inputs it was run on.
struct PinnedCase {
  std::shared_ptr<const CaseResult> result;
  run::WindowInputs inputs;
};

// At most this many, so that the charts stay readable; pinning one more drops the oldest.
inline constexpr std::size_t kMostPinned = 4;

// The legend of a pinned case: the inputs by which it differs from the case drawn and the
// model options it ran with, "Pinned: H0 = 0.1 mm; n = 0.5", or "Pinned (same inputs)" with
// its options after a colon.
std::string PinnedLabel(const PinnedCase& pinned, const run::WindowInputs& drawn, char sep);

// `panel` with the curves of each pinned case's panel of the same chart added, dashed, in a
// colour of their own per case; the first line of each carries the case's label.
void OverlayPinned(charts::Panel& panel, const std::vector<charts::Panel>& pinned,
                   const std::vector<std::string>& labels);

}  // namespace orvane::explorer
