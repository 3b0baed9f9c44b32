#pragma once

#include <cstdint>
#include <optional>

#include "solver/CalculationState.h"
#include "solver/GridConstants.h"

namespace orvane::solver {

// The grid step of a solve in cm, in extended precision: kGridStep / refinement.
long double GridSpacing(const SolverSettings& settings);

// The integration step of a pass: minus the grid step, rounded to double.
double IntegrationStep(const SolverSettings& settings);

// Index of the last grid point for bead width l: l / step in extended precision, rounded to
// nearest with ties to even. Empty when the quotient does not fit a 32-bit integer.
std::optional<std::int32_t> GridLastIndex(double l, long double step = kGridStep);

// The last grid index when the bead width fits the grid a solve may allocate (0 up to
// kMaxGridIndex standard steps), empty otherwise. The one check of the grid's size.
std::optional<std::int32_t> FittingGridIndex(double l, const SolverSettings& settings = {});

}  // namespace orvane::solver
