#pragma once

#include <string>

#include "cli/JsonText.h"
#include "study/TargetRequest.h"
#include "study/TargetStudy.h"

namespace orvane::cli {

// A search on another input than the gap, or for a pressure limit: the head and unit every
// target report has, the goal as typed (`wantedHp` in the chosen unit, or `pmaxBelow` in Pa),
// the runs, the adjusted input's name, unit and value found with the goal's quantity there and
// the side that meets the goal, or, on a failure, the value where the search stopped and why.
std::string AdjustedTargetJson(const study::TargetOutcome& outcome,
                               const study::TargetRequest& request, const JsonObject& inputs,
                               double typedGoal, int exitStatus, const std::string& message);

}  // namespace orvane::cli
