#pragma once

#include <optional>
#include <string>

#include "solver/CalculationState.h"
#include "solver/ModelOptions.h"

namespace orvane::solver {

// Why an exit condition past the nip cannot be combined with these options; empty when it can
// or when the bead ends at the nip.
std::optional<std::string> ExitOptionsError(const ModelOptions& options);

// The Newtonian bead between rigid surfaces that runs on past the nip to a free surface at x_s,
// where the exit condition of state.Model ties the gap to the coat (H(x_s) = 2 Hp or 3 Hp) and
// p(x_s) = 0; upstream p(0) = -2 sigma / H(0). The grid is the other options' grid, the bead in
// equal cells of about the standard step over state.Settings.refinement, continued past the nip
// to a last, shorter cell that ends at x_s; the pressure is integrated from x_s with Simpson's rule
// per cell (Gill's step for a gradient of x alone) and Q found by a safeguarded secant iteration.
// Sets what SolveWithOptions sets, with ModelOut.exitPastNip = x_s - L. Throws SolverError when
// the gap never widens to the exit's.
void SolveWithExit(CalculationState& state);

}  // namespace orvane::solver
