#include "tests/support/CompliantBead.h"

#include <algorithm>
#include <cmath>

#include "tests/support/ContinuousModel.h"

namespace orvane::test {

namespace {

struct Closed {};

class Bead {
 public:
  explicit Bead(const solver::CalculationState& s)
      : s_(s),
        compliance_(s.Model.HasCover()
                        ? Real{*s.Model.coverThickness} / (Real{*s.Model.coverModulus} * 1e6L)
                        : 0.0L),
        capillary_(0.2L * s.Model.Sigma()) {}

  Real Gradient(Real x, Real p, Real q) const {
    const Real h = ContinuousGap(s_, x) + p * compliance_;
    if (!(h > 0.0L)) throw Closed{};
    return 6.0L * s_.Mu * s_.U / (h * h) - 12.0L * s_.Mu * q / (h * h * h);
  }

  // p(0) + 2 sigma / H(0) for flow q; empty when the gap closes. Keeps the largest pressure.
  std::optional<Real> Residual(Real q, Real* largest) const {
    Real x = s_.L;
    Real p = 0.0L;
    Real step = -s_.L * 1e-6L;
    const Real scale = 6.0L * s_.Mu * s_.U * s_.L / (s_.H0 * s_.H0);
    *largest = 0.0L;
    try {
      while (x > 0.0L) {
        step = std::max(step, -x);
        const auto [p5, error] = CashKarp(x, p, step, q);
        const Real tolerance = 1e-14L * (std::fabs(p5) + 1e-3L * scale);
        if (error <= tolerance) {
          x = std::fabs(x + step) < 1e-18L ? 0.0L : x + step;
          p = p5;
          *largest = std::max(*largest, p);
        }
        const Real grow = error > 0.0L ? 0.9L * std::pow(tolerance / error, 0.2L) : 4.0L;
        // Short enough for the largest step pressure to be the peak's to about 1e-7.
        step = std::max(step * std::clamp(grow, 0.1L, 4.0L), -s_.L * 5e-5L);
      }
      const Real h = ContinuousGap(s_, 0.0L) + p * compliance_;
      if (!(h > 0.0L)) return std::nullopt;
      return p + capillary_ / h;
    } catch (const Closed&) {
      return std::nullopt;
    }
  }

 private:
  struct Step {
    Real p5;
    Real error;
  };

  Step CashKarp(Real x, Real p, Real h, Real q) const {
    const Real k1 = h * Gradient(x, p, q);
    const Real k2 = h * Gradient(x + h / 5, p + k1 / 5, q);
    const Real k3 = h * Gradient(x + 3 * h / 10, p + 3 * k1 / 40 + 9 * k2 / 40, q);
    const Real k4 = h * Gradient(x + 3 * h / 5, p + 3 * k1 / 10 - 9 * k2 / 10 + 6 * k3 / 5, q);
    const Real k5 =
        h * Gradient(x + h, p - 11 * k1 / 54 + 5 * k2 / 2 - 70 * k3 / 27 + 35 * k4 / 27, q);
    const Real k6 = h * Gradient(x + 7 * h / 8,
                                 p + 1631 * k1 / 55296 + 175 * k2 / 512 + 575 * k3 / 13824 +
                                     44275 * k4 / 110592 + 253 * k5 / 4096,
                                 q);
    const Real p5 = p + 37 * k1 / 378 + 250 * k3 / 621 + 125 * k4 / 594 + 512 * k6 / 1771;
    const Real p4 =
        p + 2825 * k1 / 27648 + 18575 * k3 / 48384 + 13525 * k4 / 55296 + 277 * k5 / 14336 + k6 / 4;
    return {p5, std::fabs(p5 - p4)};
  }

  const solver::CalculationState& s_;
  Real compliance_;
  Real capillary_;
};

}  // namespace

std::optional<CompliantAnswer> CompliantSolution(const solver::CalculationState& s) {
  const Bead bead(s);
  const Real drag = Real{s.U} * s.H0;
  // Too little flow leaves a suction (or closes the gap), too much a pressure at the meniscus.
  Real low = 0.0L;
  Real high = 0.5L * drag;
  Real largest = 0.0L;
  // A suction that a vanishing flow rate already overcomes leaves no positive one to balance it.
  if (const auto f = bead.Residual(1e-12L * drag, &largest); f && *f > 0.0L) return std::nullopt;
  for (int i = 0;; ++i) {
    if (i == 80) return std::nullopt;
    const auto f = bead.Residual(high, &largest);
    if (f && *f > 0.0L) break;
    low = high;
    high *= 1.25L;
  }
  // False position with the Illinois halving of the end that stays twice; bisection while the
  // low end is a closed gap.
  std::optional<Real> fLow = bead.Residual(low, &largest);
  Real fHigh = *bead.Residual(high, &largest);
  Real q = high;
  int kept = 0;  // +1 while the high end stays, -1 while the low end stays
  for (int i = 0; i < 300 && high - low > 1e-16L * high; ++i) {
    q = fLow ? high - fHigh * (high - low) / (fHigh - *fLow) : (low + high) / 2.0L;
    const auto f = bead.Residual(q, &largest);
    if (f && *f == 0.0L) break;
    if (!f || *f < 0.0L) {
      low = q;
      fLow = f;
      if (++kept >= 2 && kept > 0) fHigh /= 2.0L;
      kept = std::max(kept, 1);
    } else {
      high = q;
      fHigh = *f;
      if (--kept <= -2 && fLow) *fLow /= 2.0L;
      kept = std::min(kept, -1);
    }
  }
  bead.Residual(q, &largest);
  return CompliantAnswer{q / drag, largest};
}

}  // namespace orvane::test
