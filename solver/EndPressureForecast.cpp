#include "solver/EndPressureForecast.h"

#include <cmath>

#include "solver/RungeKuttaGill.h"

namespace orvane::solver {

namespace {

using Ext = long double;

// y grows by c*k over one step with a constant slope: stage 1 adds k/2, stage 2 nothing,
// stage 3 (1 - beta2 - gamma2) alpha3 k, stage 4 k/6 - q3/3 with q3 = (beta3 (beta2 + gamma2)
// + gamma3) k.
Ext GillFactor() {
  using namespace gill;
  const Ext q2 = kBeta2 + kGamma2;
  const Ext q3 = kBeta3 * q2 + kGamma3;
  return 0.5L + (1.0L - q2) * kAlpha3 + 1.0L / 6.0L - q3 / 3.0L;
}

// Each step rounds y three times and its stage terms a few more, each by at most 2^-53 of
// values no larger than the bound; 2^-47 per step is a wide allowance on top.
constexpr Ext kRoundingPerStep = 0x1p-47L;

}  // namespace

EndPressureForecast::EndPressureForecast(const CalculationState& s, double h)
    : scale_(GillFactor() * h * ((Ext{6} * s.Mu) * s.U)),
      margin_(kRoundingPerStep * (static_cast<Ext>(s.N) + 10)) {
  for (std::int32_t i = 0; i <= s.N; ++i) {
    const Ext gap = s.H[static_cast<std::size_t>(i)];
    const Ext square = 1.0L / (gap * gap);
    const Ext cube = square / gap;
    Sums* const targets[] = {&all_, i >= 1 ? &toP0_ : nullptr, i >= 2 ? &toP1_ : nullptr};
    for (Sums* sums : targets) {
      if (!sums) continue;
      sums->inverseSquare += square;
      sums->inverseCube += cube;
      sums->inverseCubeMagnitude += std::fabs(cube);
    }
  }
}

Ext EndPressureForecast::Affine(const Sums& sums, Ext scale, Ext hp) {
  return scale * (sums.inverseSquare - 2.0L * hp * sums.inverseCube);
}

EndPressures EndPressureForecast::At(double hp) const {
  const Ext bound = std::fabs(scale_) *
                    (all_.inverseSquare + 2.0L * std::fabs(Ext{hp}) * all_.inverseCubeMagnitude);
  return {Affine(toP0_, scale_, hp), Affine(toP1_, scale_, hp), margin_ * bound, bound};
}

}  // namespace orvane::solver
