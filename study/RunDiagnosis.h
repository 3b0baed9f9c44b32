#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run/RunSequence.h"
#include "solver/CalculationState.h"

namespace orvane::study {

// In words, the reason the inputs of `state` (internal units) give for a floating-point fault:
// a zero gap, speed or viscosity, a bead wider than a radius, a bead narrower than one grid
// step. Empty when the inputs show none. Lengths are written in the chosen unit.
std::optional<std::string> InputFaultReason(const solver::CalculationState& state, bool unitMm);

// A run's error as a study reports it: its own message, and the reason when the inputs show
// one.
std::string ExplainedError(const run::RunResult& result, const solver::CalculationState& state);

// The relative error of Hp on the run's grid, to leading order: the difference between the
// sums the iteration balances (one end of each grid cell) and the trapezoid sums over the same
// grid. Empty when some gap is not positive. Needs the grid of a finished run.
std::optional<double> HpGridError(const solver::CalculationState& state);

// Why the answer of a finished run is not to be trusted: a negative gap, speed and viscosity
// both negative, a grid too coarse for the nip. `gridError` is the relative error of Hp when
// known better than the leading-order estimate.
std::vector<std::string> RunWarnings(const solver::CalculationState& state,
                                     std::optional<double> gridError = std::nullopt);

// The warnings of a summary field, joined by "; ".
std::string JoinWarnings(const std::vector<std::string>& warnings);

}  // namespace orvane::study
