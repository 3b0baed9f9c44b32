#include "solver/SolvePressure.h"

#include <cmath>

#include "solver/BeadRelations.h"
#include "solver/FloatingPoint.h"
#include "solver/GridConstants.h"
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
void IntegratePass(CalculationState& s, bool gridReady) {
  s.P[s.N] = 0.0;
  for (std::int32_t t = 0; t <= s.N; ++t) {
    const std::int32_t i = s.N - t;
    const auto u = static_cast<std::size_t>(i);
    if (!gridReady) {
      s.X[u] = Store(Ext{s.L} - static_cast<Ext>(t) * kGridStep);
      s.H[u] = GapHeight(s.L, s.H0, s.R1, s.R2, s.X[u]);
    }
    s.Hcur = s.H[u];
    double slope = 0.0;
    PressureGradient(s, &slope, nullptr, s.X[u]);
    StepSlope derivative{slope};
    double y[1] = {s.P[i]};
    gill::Step(derivative, 1, y, s.X[u], kIntegrationStep);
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

// Applies the decision table to the end pressure of the pass just integrated.
void Decide(CalculationState& s, Bracket& b) {
  double& g = s.DPdx[static_cast<std::size_t>(s.N)];
  const double p0 = s.P[0];
  if (p0 <= 0.0 && s.P[1] > 0.0) {
    s.Done = true;
  } else if (p0 > 0.0) {
    b.pPos = p0;
    b.gPos = g;
    if (Ext{b.pPos} * b.pNeg > 0.0L) {
      StepGradient(s, b, s.GStep);
    } else {
      g = SecantZero(b);
      s.Done = ++b.posSecants > kSecantLimit;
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
      s.Done = ++b.negSecants > kSecantLimit;
    }
  }
}

}  // namespace

std::optional<std::int32_t> GridLastIndex(double l) {
  const Ext ratio = std::nearbyint(Ext{l} / kGridStep);
  if (!(ratio >= -2147483648.0L && ratio <= 2147483647.0L)) return std::nullopt;
  return static_cast<std::int32_t>(ratio);
}

std::optional<std::string> RefusalReason(const CalculationState& state) {
  const auto n = GridLastIndex(state.L);
  if (!n || *n < 0 || *n > kMaxGridIndex) {
    return "Bead width is out of range: it must lie between 0 and 100 cm (1000 mm).";
  }
  if (Ext{state.Mu} * state.U < 0.0L) {
    return "Viscosity and film speed have opposite signs: the pressure iteration could never "
           "finish.";
  }
  return std::nullopt;
}

void SolvePressure(CalculationState& s, const PassObserver& observer) {
  const auto n = GridLastIndex(s.L);
  if (!n || *n < 0 || *n > kMaxGridIndex) {
    throw SolverError("The bead width does not fit the grid");
  }
  s.N = *n;
  s.GrowGrid(s.N);
  s.GStep = ShootingStep(s);
  s.DPdx[static_cast<std::size_t>(s.N)] = 0.0;
  s.Done = false;
  s.Passes = 0;
  Bracket bracket;
  while (!s.Done) {
    SetFlowFromNipGradient(s, s.DPdx[static_cast<std::size_t>(s.N)]);
    IntegratePass(s, s.Passes > 0);
    ++s.Passes;
    if (observer) observer(s);
    Decide(s, bracket);
  }
}

}  // namespace orvane::solver
