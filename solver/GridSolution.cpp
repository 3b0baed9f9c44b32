#include "solver/GridSolution.h"

#include "solver/Grid.h"
#include "solver/Inputs.h"
#include "solver/ModelSolve.h"
#include "solver/SolvePressure.h"

namespace orvane::solver {

GridSolution SolveOnGrid(const CalculationState& inputs, const SolverSettings& settings) {
  CalculationState s = InputsOf(inputs);
  s.Settings = settings;
  SolveModel(s);
  return {s.N, s.Passes, GridSpacing(settings), s.results};
}

}  // namespace orvane::solver
