#pragma once

#include <string>

#include "solver/CalculationState.h"

namespace orvane::report {

// The console's line of the load on the rod, laid out as the summary lines above it. The result
// file does not hold it: the legacy table keeps every byte.
std::string LoadLine(const solver::CalculationState& state, char decimalSeparator);

}  // namespace orvane::report
