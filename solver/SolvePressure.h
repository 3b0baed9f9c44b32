#pragma once

#include <functional>
#include <optional>
#include <string>

#include "solver/CalculationState.h"
#include "solver/Grid.h"
#include "solver/SolverErrors.h"

namespace orvane::solver {

// Why the inputs in `state` cannot be run to the end (a grid that does not fit, or a stepping
// phase that would never end), or empty when they can.
std::optional<std::string> RefusalReason(const CalculationState& state);

// Shooting iteration on the nip pressure gradient, on the grid and with the end that
// state.Settings asks for: sets N, GStep, the grid, P and the flow results of the last
// integrated pass. Throws FloatingPointError at the first fault and SolverError for settings
// out of range, a grid that does not fit, a stepping phase past its safety limit, or an end
// pressure that does not come within the tolerance.
// The observer, when given, sees the state after every integrated pass, before the decision.
using PassObserver = std::function<void(const CalculationState&)>;
void SolvePressure(CalculationState& state, const PassObserver& observer = {});

}  // namespace orvane::solver
