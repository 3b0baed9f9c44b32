#include "solver/SolvePressure.h"

#include <algorithm>
#include <cmath>

#include "solver/BeadRelations.h"
#include "solver/EndPressureForecast.h"
#include "solver/FloatingPoint.h"
#include "solver/Grid.h"
#include "solver/PassIntegration.h"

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

  // +1 while every end pressure so far was positive, -1 while every one was negative, 0 before
  // the first pass and once both signs have been seen.
  int SteppingSide() const {
    if (pPos > 0.0 && pNeg > 0.0) return 1;
    if (pPos < 0.0 && pNeg < 0.0) return -1;
    return 0;
  }
};

constexpr std::int32_t kSecantLimit = 10;

double SecantZero(const Bracket& b) {
  const double slope = Store(Divide(Ext{b.pNeg} - b.pPos, Ext{b.gNeg} - b.gPos));
  const double intercept = Store(Ext{b.pNeg} - Ext{slope} * b.gNeg);
  return Store(Divide(-Ext{intercept}, slope));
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
  return ModelOptionsError(state.Model, state.U, state.Mu);
}

namespace {

// A stepping pass whose end pressure only decides the direction of the next step, and whose
// successor steps the same way, leaves nothing that anyone reads: the next pass overwrites
// its bracket end and its grid values. Such a pass is not integrated when the forecast of both
// passes is certain of the sign, beyond the rounding of a pass, and of the pass not ending the
// iteration; the bound keeps every value of the pass far from overflow.
class Iteration {
 public:
  Iteration(CalculationState& s, const PassObserver& observer)
      : s_(s),
        observer_(observer),
        spacing_(GridSpacing(s.Settings)),
        h_(IntegrationStep(s.Settings)) {}

  void Run() {
    while (!s_.Done) {
      SetFlowFromNipGradient(s_, Gradient());
      const int side = observer_ ? 0 : SkippableSide();
      if (side != 0) {
        ++s_.Passes;
        StepWithoutIntegrating(side);
        continue;
      }
      IntegratePass(s_, s_.Passes > 0, spacing_, h_);
      if (!forecast_) forecast_.emplace(s_, h_);
      ++s_.Passes;
      if (observer_) observer_(s_);
      Decide(s_, bracket_);
    }
  }

 private:
  double& Gradient() { return s_.DPdx[static_cast<std::size_t>(s_.N)]; }

  bool CertainSide(const EndPressures& e, int side) const {
    return side > 0 ? e.p0 > e.margin : e.p0 < -e.margin;
  }

  // The pass cannot end the iteration by the settings' convergence rule or by an end pressure
  // of exactly 0 (given that the sign of P[0] is certain).
  bool CertainlyGoesOn(const EndPressures& e, int side) const {
    const long double tolerance = s_.Settings.endPressureTolerance;
    if (tolerance > 0.0L) return std::fabs(e.p0) - e.margin > tolerance * e.bound;
    return side > 0 || e.p1 < -e.margin;
  }

  static constexpr long double kSafeBound = 1e290L;

  int SkippableSide() const {
    const int side = bracket_.SteppingSide();
    if (side == 0 || !forecast_ || bracket_.steppingPasses >= kMaxSteppingPasses) return 0;
    const EndPressures now = forecast_->At(s_.results.Hp);
    if (!(now.bound < kSafeBound) || !CertainSide(now, side) || !CertainlyGoesOn(now, side)) {
      return 0;
    }
    try {
      const double next = Store(Ext{s_.DPdx[static_cast<std::size_t>(s_.N)]} + Delta(side));
      return CertainSide(forecast_->At(FlowFromNipGradient(s_, next).Hp), side) ? side : 0;
    } catch (const FloatingPointError&) {
      return 0;  // the next pass faults: this one runs in full, so that the fault comes in order
    }
  }

  double Delta(int side) const { return side > 0 ? s_.GStep : -s_.GStep; }

  // The decision the pass would take: record its side of the bracket and step on.
  void StepWithoutIntegrating(int side) {
    const double g = Gradient();
    const double sidePressure = side;  // overwritten by the next pass before it is read
    (side > 0 ? bracket_.pPos : bracket_.pNeg) = sidePressure;
    (side > 0 ? bracket_.gPos : bracket_.gNeg) = g;
    StepGradient(s_, bracket_, Delta(side));
  }

  CalculationState& s_;
  const PassObserver& observer_;
  long double spacing_;
  double h_;
  Bracket bracket_;
  std::optional<EndPressureForecast> forecast_;
};

}  // namespace

void SolvePressure(CalculationState& s, const PassObserver& observer) {
  CheckSettings(s.Settings);
  const auto n = FittingGridIndex(s.L, s.Settings);
  if (!n) throw SolverError("The bead width does not fit the grid");
  s.N = *n;
  s.GrowGrid(s.N);
  s.GStep = ShootingStep(s);
  s.DPdx[static_cast<std::size_t>(s.N)] = 0.0;
  s.Done = false;
  s.Passes = 0;
  Iteration(s, observer).Run();
}

}  // namespace orvane::solver
