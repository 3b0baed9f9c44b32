#pragma once

#include <vector>

#include "cli/CaseRunner.h"
#include "cli/PlotData.h"
#include "cli/VaryOption.h"

namespace orvane::cli {

// Each summary value against the first varied input, one curve per value of the second.
// `summaries` are in case order (the second input varying fastest); failed cases are left out.
Figure SweepFigure(const std::vector<VariedInput>& varied,
                   const std::vector<CaseSummary>& summaries, bool unitMm);

}  // namespace orvane::cli
