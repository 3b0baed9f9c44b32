#pragma once

#include <vector>

#include "charts/ChartData.h"
#include "study/CaseRunner.h"
#include "study/VariedInput.h"

namespace orvane::charts {

// The sweep's charts: each summary value against the first varied input, one curve per value
// of the second. `summaries` are in case order (the second input varying fastest); failed
// cases leave gaps. The shooting passes are drawn only when `withPasses`.
charts::Figure SweepFigure(const std::vector<study::VariedInput>& varied,
                           const std::vector<study::CaseSummary>& summaries, bool unitMm,
                           bool withPasses = false);

}  // namespace orvane::charts
