#pragma once

#include <optional>
#include <string>

#include "charts/ChartData.h"
#include "study/StudyOutput.h"

namespace orvane::cli {

// The figure drawn by the chart module in the format the file name asks for, written as the
// whole content of `plot`; the reason when that fails.
std::optional<std::string> CommitPlot(study::StudyOutput& plot, const charts::Figure& figure);

}  // namespace orvane::cli
