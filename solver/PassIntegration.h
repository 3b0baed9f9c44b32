#pragma once

#include "solver/CalculationState.h"

namespace orvane::solver {

// One shooting pass for the current Hp: P[N] = 0, then one Gill step per grid point from the
// nip down to the meniscus, filling P[N-1] .. P[-1]. The first pass (gridReady false) also
// computes X and H, and stops at a gap fault there; later passes reuse them, since they do not
// depend on the nip gradient. `spacing` is the grid step, `h` the integration step.
void IntegratePass(CalculationState& state, bool gridReady, long double spacing, double h);

}  // namespace orvane::solver
