#include "solver/PassIntegration.h"

#include "solver/BeadRelations.h"
#include "solver/FloatingPoint.h"
#include "solver/RungeKuttaGill.h"

namespace orvane::solver {

namespace {

using Ext = long double;

// A Gill step whose four stages see the same slope, as the lubrication gradient gives them
// (it depends on Hcur and Hp only). Then stage 1 leaves q = k, so stage 2 adds (k - k) * alpha2
// = +0 to y, and every accumulator and stage term depends on k alone. Evaluating those once
// per step and keeping only the three roundings of y in the chain gives the bits of the
// general step.
class ConstantSlopeStep {
 public:
  explicit ConstantSlopeStep(double k)
      : k_(k),
        q2_(Store(gill::kBeta2 * k + gill::kGamma2 * k)),
        stage3_((Ext{k} - q2_) * gill::kAlpha3),
        q3_(Store(gill::kBeta3 * q2_ + gill::kGamma3 * k)),
        sixth_(Ext{k} / Ext{6}),
        third_(Ext{q3_} / Ext{3}) {}

  double From(double y) const {
    const double y1 = Store(Ext{0.5L} * k_ + y);
    const double y2 = y1 + 0.0;  // stage 2: turns -0 into +0 and leaves every other value
    const double y3 = Store(stage3_ + y2);
    return Store((sixth_ + y3) - third_);
  }

 private:
  double k_;
  double q2_;
  Ext stage3_;
  double q3_;
  Ext sixth_;
  Ext third_;
};

}  // namespace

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
    s.P[i - 1] = ConstantSlopeStep(Store(Ext{h} * slope)).From(s.P[i]);
  }
}

}  // namespace orvane::solver
