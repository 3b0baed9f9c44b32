#pragma once

#include <cstdint>

#include "solver/CalculationState.h"

namespace orvane::solver {

// The scalar answers of one solve, in internal units, for studies of the grid error.
struct GridSolution {
  std::int32_t N = 0;
  std::int64_t passes = 0;
  long double step = 0.0L;  // the grid step in cm
  ScalarResults results;
};

// Solves the six inputs of `inputs` (L, H0, R1, R2, U, Mu) and its model options with `settings`,
// profiles included, on a state of its own. Throws FloatingPointError or SolverError as the solver
// stages do. With default settings the answers are bit for bit those of the result file.
GridSolution SolveOnGrid(const CalculationState& inputs, const SolverSettings& settings);

}  // namespace orvane::solver
