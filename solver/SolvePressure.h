#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "solver/CalculationState.h"

namespace orvane::solver {

// Index of the last grid point for bead width l: l / grid step in extended precision, rounded
// to nearest with ties to even. Empty when the quotient does not fit a 32-bit integer.
std::optional<std::int32_t> GridLastIndex(double l);

// Why the inputs in `state` cannot be run to the end (a grid that does not fit, or a stepping
// phase that would never end), or empty when they can.
std::optional<std::string> RefusalReason(const CalculationState& state);

// Shooting iteration on the nip pressure gradient: sets N, GStep, the grid, P and the flow
// results of the last integrated pass. Throws FloatingPointError at the first fault and
// SolverError when the stepping phase runs past its safety limit.
// The observer, when given, sees the state after every integrated pass, before the decision.
using PassObserver = std::function<void(const CalculationState&)>;
void SolvePressure(CalculationState& state, const PassObserver& observer = {});

}  // namespace orvane::solver
