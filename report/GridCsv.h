#pragma once

#include <string>

#include "solver/CalculationState.h"

namespace orvane::report {

// The grid table of a finished run, one line per grid point from the meniscus to the nip,
// in internal units named in the header, every number with 17 significant digits.
std::string GridCsv(const solver::CalculationState& state);

}  // namespace orvane::report
