#pragma once

#include <string>

#include "study/TargetRequest.h"

// How a target's answers are written: to the digits its tolerance justifies, rounded towards the
// side that meets the goal.
namespace orvane::study {

// The significant digits that the search's relative tolerance justifies.
int JustifiedDigits(const TargetRequest& request);

enum class Rounding { kNearest, kUp, kDown };

// `value` to `digits` significant digits, rounded as asked (an input so rounded still meets the
// goal), with the decimal symbol.
std::string Rounded(double value, int digits, Rounding rounding, char separator);

}  // namespace orvane::study
