#include "tests/solver/StraightIteration.h"

#include <cmath>

#include "solver/BeadRelations.h"
#include "solver/FloatingPoint.h"
#include "solver/Grid.h"
#include "solver/LubricationGradient.h"
#include "solver/RungeKuttaGill.h"

namespace orvane::test {

namespace {

using namespace solver;
using Ext = long double;

void Pass(CalculationState& s, long double spacing, double h) {
  SetFlowFromNipGradient(s, s.DPdx[static_cast<std::size_t>(s.N)]);
  // Hides that the slope is fixed over a step, so that the step evaluates all four stages.
  const auto everyStage = [gradient = LubricationGradient(s)](
                              double x, const double* p, double* dpdx) { gradient(x, p, dpdx); };
  s.P[s.N] = 0.0;
  for (std::int32_t t = 0; t <= s.N; ++t) {
    const std::int32_t i = s.N - t;
    const auto u = static_cast<std::size_t>(i);
    s.X[u] = Store(Ext{s.L} - static_cast<Ext>(t) * spacing);
    s.H[u] = GapHeight(s.L, s.H0, s.R1, s.R2, s.X[u]);
    s.Hcur = s.H[u];
    double y[1] = {s.P[i]};
    RungeKuttaGill(everyStage, 1, y, s.X[u], h);
    s.P[i - 1] = y[0];
  }
  ++s.Passes;
}

bool Converged(const CalculationState& s) {
  const double tolerance = s.Settings.endPressureTolerance;
  if (tolerance == 0.0) return s.P[0] <= 0.0 && s.P[1] > 0.0;
  Ext largest = 0;
  for (std::int32_t i = 0; i <= s.N; ++i) largest = std::fmax(largest, std::fabs(Ext{s.P[i]}));
  return std::fabs(Ext{s.P[0]}) <= tolerance * largest;
}

}  // namespace

void StraightSolvePressure(CalculationState& s) {
  const long double spacing = GridSpacing(s.Settings);
  const double h = IntegrationStep(s.Settings);
  s.N = *GridLastIndex(s.L, spacing);
  s.GrowGrid(s.N);
  s.GStep = ShootingStep(s);
  double& g = s.DPdx[static_cast<std::size_t>(s.N)];
  g = 0.0;
  s.Done = false;
  s.Passes = 0;
  double pPos = -1.0;
  double pNeg = 1.0;
  double gPos = 0.0;
  double gNeg = 0.0;
  int posSecants = 0;
  int negSecants = 0;
  std::int64_t steps = 0;
  const auto secant = [&] {
    const double slope = Store(Divide(Ext{pNeg} - pPos, Ext{gNeg} - gPos));
    const double intercept = Store(Ext{pNeg} - Ext{slope} * gNeg);
    g = Store(Divide(-Ext{intercept}, slope));
  };
  const auto step = [&](double delta) {
    if (++steps > kMaxSteppingPasses) throw SolverError("stepping limit");
    g = Store(Ext{g} + delta);
  };
  while (!s.Done) {
    Pass(s, spacing, h);
    const double p0 = s.P[0];
    if (Converged(s)) {
      s.Done = true;
    } else if (p0 > 0.0) {
      pPos = p0;
      gPos = g;
      if (Ext{pPos} * pNeg > 0.0L) {
        step(s.GStep);
      } else {
        secant();
        s.Done = ++posSecants > 10;
        if (s.Done && s.Settings.endPressureTolerance > 0.0) throw SolverError("tolerance");
      }
    } else if (p0 == 0.0) {
      s.Done = true;
    } else {
      pNeg = p0;
      gNeg = g;
      if (Ext{pPos} * pNeg > 0.0L) {
        step(-s.GStep);
      } else {
        secant();
        s.Done = ++negSecants > 10;
        if (s.Done && s.Settings.endPressureTolerance > 0.0) throw SolverError("tolerance");
      }
    }
  }
}

}  // namespace orvane::test
