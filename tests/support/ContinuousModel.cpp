#include "tests/support/ContinuousModel.h"

#include <algorithm>
#include <cmath>

namespace orvane::test {

namespace {

Real AdaptiveSimpson(const std::function<Real(Real)>& f, Real a, Real b, Real fa, Real fm, Real fb,
                     Real whole, Real tolerance, int depth) {
  const Real m = (a + b) / 2;
  const Real lm = (a + m) / 2;
  const Real rm = (m + b) / 2;
  const Real flm = f(lm);
  const Real frm = f(rm);
  const Real left = (m - a) / 6 * (fa + 4 * flm + fm);
  const Real right = (b - m) / 6 * (fm + 4 * frm + fb);
  if (depth <= 0 || std::fabs(left + right - whole) <= 15 * tolerance) {
    return left + right + (left + right - whole) / 15;
  }
  return AdaptiveSimpson(f, a, m, fa, flm, fm, left, tolerance / 2, depth - 1) +
         AdaptiveSimpson(f, m, b, fm, frm, fb, right, tolerance / 2, depth - 1);
}

}  // namespace

Real Integrate(const std::function<Real(Real)>& f, Real a, Real b) {
  const Real fa = f(a);
  const Real fm = f((a + b) / 2);
  const Real fb = f(b);
  const Real rough = (b - a) / 6 * (fa + 4 * fm + fb);
  const Real scale = (b - a) * std::max({std::fabs(fa), std::fabs(fm), std::fabs(fb)});
  return AdaptiveSimpson(f, a, b, fa, fm, fb, rough, 1e-14L * scale, 40);
}

Real ContinuousGap(const solver::CalculationState& s, Real x) {
  const Real d = Real{s.L} - x;
  return Real{s.H0} + s.R1 - std::sqrt(Real{s.R1} * s.R1 - d * d) + s.R2 -
         std::sqrt(Real{s.R2} * s.R2 - d * d);
}

Real ContinuousHp(const solver::CalculationState& s) {
  const auto gap = [&s](Real x) { return ContinuousGap(s, x); };
  const Real inverseSquare = Integrate([&](Real x) { return 1 / (gap(x) * gap(x)); }, 0, s.L);
  const Real inverseCube =
      Integrate([&](Real x) { return 1 / (gap(x) * gap(x) * gap(x)); }, 0, s.L);
  return inverseSquare / (2 * inverseCube);
}

PressurePeak ContinuousPeak(const solver::CalculationState& s) {
  const Real hp = ContinuousHp(s);
  // The gap falls toward the nip: bisect for the place where it equals 2 Hp.
  Real lo = 0;
  Real hi = s.L;
  for (int i = 0; i < 200; ++i) {
    const Real mid = (lo + hi) / 2;
    (ContinuousGap(s, mid) > 2 * hp ? lo : hi) = mid;
  }
  const Real x = (lo + hi) / 2;
  const auto gradient = [&](Real at) {
    const Real h = ContinuousGap(s, at);
    return 6 * Real{s.Mu} * s.U * (h - 2 * hp) / (h * h * h);
  };
  return {x, -Integrate(gradient, x, s.L)};
}

}  // namespace orvane::test
