#pragma once

#include "solver/CalculationState.h"

namespace orvane::solver {

// The load the bead puts on the rod, W = the integral of p over the grid, in N per metre of
// width. Each cell contributes the integral of the cubic through its end pressures and
// gradients, h (pa + pb) / 2 + h^2 (ga - gb) / 12: fourth order, so that the rule adds no error
// of its own to a pressure of that order. Reads X, P and DPdx at indices 0..N.
double LoadOnRod(const CalculationState& s);

}  // namespace orvane::solver
