#include "solver/SolvePressure.h"

#include <algorithm>
#include <cmath>

#include "solver/BeadRelations.h"
#include "solver/FloatingPoint.h"
#include "solver/Grid.h"
#include "solver/RungeKuttaGill.h"

namespace orvane::solver {

namespace {

using Ext = long double;

// The latest end pressures of each sign and the gradients that produced them.
struct Bracket {
  double pPos = -1.0;
  double pNeg = 1.0;
  double gPos = 0.0;
  double gNeg = 0.0;
  std::int32_t posSecants = 0;
  std::int32_t negSecants = 0;
  std::int64_t steppingPasses = 0;
};

constexpr std::int32_t kSecantLimit = 10;

double SecantZero(const Bracket& b) {
  const double slope = Store(Divide(Ext{b.pNeg} - b.pPos, Ext{b.gNeg} - b.gPos));
  const double intercept = Store(Ext{b.pNeg} - Ext{slope} * b.gNeg);
  return Store(Divide(-Ext{intercept}, slope));
}

// The lubrication gradient depends only on Hcur and Hp, which a step does not change, so all
// four stages of a step see the value of its first stage; evaluating it once gives the same
// bits as evaluating it four times.
struct StepSlope {
  double value;
  void operator()(double* f, const double* /*y*/, double /*x*/) const { f[0] = value; }
};

// X and H do not depend on the nip gradient: the first pass computes them (and stops at a gap
// fault there), later passes reuse the same values.
void IntegratePass(CalculationState& s, bool gridReady, long double spacing, double h) {
  s.P[s.N] = 0.0;
  for (std::int32_t t = 0; t <= s.N; ++t) {
    const std::int32_t i = s.N - t;
    const auto u = static_cast<std::size_t>(i);
    if (!gridReady) {
      s.X[u] = Store(Ext{s.L} - static_cast<Ext>(t) * spacing);
      s.H[u] = GapHeight(s.L, s.H0, s.R1, s.R2, s.X[u]);
    }
    s.Hcur = s.H[u];
    double slope = 0.0;
    PressureGradient(s, &slope, nullptr, s.X[u]);
    StepSlope derivative{slope};
    double y[1] = {s.P[i]};
    gill::Step(derivative, 1, y, s.X[u], h);
    s.P[i - 1] = y[0];
  }
}

void StepGradient(CalculationState& s, Bracket& b, double delta) {
  if (++b.steppingPasses > kMaxSteppingPasses) {
    throw SolverError("The pressure iteration did not find a sign change of the end pressure in " +
                      std::to_string(kMaxSteppingPasses) + " passes");
  }
  double& g = s.DPdx[static_cast<std::size_t>(s.N)];
  g = Store(Ext{g} + delta);
}

// The end pressure is within the tolerance of zero, measured against the largest pressure of
// the pass.
bool WithinTolerance(const CalculationState& s, double tolerance) {
  Ext largest = 0.0L;
  for (std::int32_t i = 0; i <= s.N; ++i) largest = std::max(largest, std::fabs(Ext{s.P[i]}));
  return std::fabs(Ext{s.P[0]}) <= Ext{tolerance} * largest;
}

// The end of the iteration that the settings ask for, ahead of the decision table: the sign
// change inside the first cell, or an end pressure within the tolerance.
bool Converged(const CalculationState& s) {
  const double tolerance = s.Settings.endPressureTolerance;
  if (tolerance > 0.0) return WithinTolerance(s, tolerance);
  return s.P[0] <= 0.0 && s.P[1] > 0.0;
}

// A secant update that ends the iteration by the limit leaves the standard model's answer; with
// a tolerance it means the tolerance was not reached.
void CountSecant(CalculationState& s, std::int32_t& secants) {
  s.Done = ++secants > kSecantLimit;
  if (s.Done && s.Settings.endPressureTolerance > 0.0) {
    throw SolverError(
        "The pressure iteration did not bring the end pressure within the tolerance "
        "in " +
        std::to_string(kSecantLimit) + " secant updates");
  }
}

// Applies the decision table to the end pressure of the pass just integrated.
void Decide(CalculationState& s, Bracket& b) {
  double& g = s.DPdx[static_cast<std::size_t>(s.N)];
  const double p0 = s.P[0];
  if (Converged(s)) {
    s.Done = true;
  } else if (p0 > 0.0) {
    b.pPos = p0;
    b.gPos = g;
    if (Ext{b.pPos} * b.pNeg > 0.0L) {
      StepGradient(s, b, s.GStep);
    } else {
      g = SecantZero(b);
      CountSecant(s, b.posSecants);
    }
  } else if (p0 == 0.0) {
    s.Done = true;
  } else {
    b.pNeg = p0;
    b.gNeg = g;
    if (Ext{b.pPos} * b.pNeg > 0.0L) {
      StepGradient(s, b, -s.GStep);
    } else {
      g = SecantZero(b);
      CountSecant(s, b.negSecants);
    }
  }
}

void CheckSettings(const SolverSettings& settings) {
  if (settings.refinement < 1 || settings.refinement > kMaxRefinement) {
    throw SolverError("The grid refinement must lie between 1 and " +
                      std::to_string(kMaxRefinement));
  }
  if (!(settings.endPressureTolerance >= 0.0 && settings.endPressureTolerance < 1.0)) {
    throw SolverError("The end-pressure tolerance must lie in [0, 1)");
  }
}

}  // namespace

std::optional<std::string> RefusalReason(const CalculationState& state) {
  if (!FittingGridIndex(state.L, state.Settings)) {
    return "Bead width is out of range: it must lie between 0 and 100 cm (1000 mm).";
  }
  if (Ext{state.Mu} * state.U < 0.0L) {
    return "Viscosity and film speed have opposite signs: the pressure iteration could never "
           "finish.";
  }
  return std::nullopt;
}

void SolvePressure(CalculationState& s, const PassObserver& observer) {
  CheckSettings(s.Settings);
  const auto n = FittingGridIndex(s.L, s.Settings);
  if (!n) throw SolverError("The bead width does not fit the grid");
  const long double spacing = GridSpacing(s.Settings);
  const double h = IntegrationStep(s.Settings);
  s.N = *n;
  s.GrowGrid(s.N);
  s.GStep = ShootingStep(s);
  s.DPdx[static_cast<std::size_t>(s.N)] = 0.0;
  s.Done = false;
  s.Passes = 0;
  Bracket bracket;
  while (!s.Done) {
    SetFlowFromNipGradient(s, s.DPdx[static_cast<std::size_t>(s.N)]);
    IntegratePass(s, s.Passes > 0, spacing, h);
    ++s.Passes;
    if (observer) observer(s);
    Decide(s, bracket);
  }
}

}  // namespace orvane::solver
