#include "solver/GridSolution.h"

#include "solver/Grid.h"
#include "solver/ModelSolve.h"
#include "solver/SolvePressure.h"

namespace orvane::solver {

GridSolution SolveOnGrid(const CalculationState& inputs, const SolverSettings& settings) {
  CalculationState s;
  s.L = inputs.L;
  s.H0 = inputs.H0;
  s.R1 = inputs.R1;
  s.R2 = inputs.R2;
  s.U = inputs.U;
  s.Mu = inputs.Mu;
  s.Model = inputs.Model;
  s.Settings = settings;
  SolveModel(s);
  return {s.N, s.Passes, GridSpacing(settings), s.results};
}

}  // namespace orvane::solver
