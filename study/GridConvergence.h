#pragma once

#include <cstdint>
#include <vector>

#include "solver/CalculationState.h"
#include "solver/SolvePressure.h"
#include "study/Quantities.h"

namespace orvane::study {

struct GridConvergence {
  QuantityValues file;         // the standard grid's answers, as the result file holds them
  QuantityValues converged;    // extrapolated to a vanishing grid step
  QuantityValues uncertainty;  // of the converged values (see ConvergeOnGrids)
  // The extrapolation settled before the finest grid; when false the values still moved on
  // the finest grid solved and are no answer of the model.
  bool settled = false;
  std::vector<std::int32_t> refinements;  // the grids solved, as divisors of the standard step

  // (file - converged) / converged for each quantity.
  QuantityValues FileErrors() const;
};

// Solves the inputs of `inputs` (internal units) on the standard grid as a run does, then with
// an iteration tolerance far below the grid error on grids 1, 2, 4 and 8 times finer, and finer
// still while the extrapolation has not settled, and extrapolates by Richardson's method for an
// error that is a power series in the step. Pmax and its position are taken from the parabola
// through the largest grid pressure and its neighbours, so that they vary smoothly with the
// step. The uncertainty is the last extrapolation's change, and when the extrapolation did
// not settle at least its distance from the finest grid's own value. Throws the solver's errors.
// The observer sees every integrated pass of the fine solves (with model options, whose solve
// shows no passes, the state before each fine solve); it may throw to end the study early.
GridConvergence ConvergeOnGrids(const solver::CalculationState& inputs,
                                const solver::PassObserver& observer = {});

}  // namespace orvane::study
