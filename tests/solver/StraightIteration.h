#pragma once

#include "solver/CalculationState.h"

namespace orvane::test {

// The shooting iteration exactly as the model states it: every pass integrated in full with
// the general Gill step, which evaluates the derivative at all four stages. The reference for
// the solver's shortcuts.
void StraightSolvePressure(solver::CalculationState& s);

}  // namespace orvane::test
