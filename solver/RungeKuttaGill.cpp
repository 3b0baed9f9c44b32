#include "solver/RungeKuttaGill.h"

#include "solver/BeadRelations.h"

namespace orvane::solver {

void RungeKuttaGill(const CalculationState& state, int n, double* y, double x, double h) {
  auto derivative = [&state](double* f, const double* yy, double xx) {
    PressureGradient(state, f, yy, xx);
  };
  gill::Step(derivative, n, y, x, h);
}

}  // namespace orvane::solver
