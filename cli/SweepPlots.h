#pragma once

#include <vector>

#include "charts/ChartData.h"
#include "cli/CaseRunner.h"
#include "cli/VaryOption.h"

namespace orvane::cli {

// The sweep's charts: each summary value against the first varied input, one curve per value
// of the second. `summaries` are in case order (the second input varying fastest); failed
// cases leave gaps. The shooting passes are drawn only when `withPasses`.
charts::Figure SweepFigure(const std::vector<VariedInput>& varied,
                           const std::vector<CaseSummary>& summaries, bool unitMm,
                           bool withPasses = false);

}  // namespace orvane::cli
