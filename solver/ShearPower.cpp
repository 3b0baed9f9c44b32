#include "solver/ShearPower.h"

#include <cmath>

namespace orvane::solver {

namespace {

using Ext = long double;

// The decimal of a whole or half s rounds 1/n in its sixteenth digit: a closer s is taken as
// that number. The largest s, 5, needs no more than five products.
constexpr Ext kNearHalfNumber = 1e-12L;
constexpr int kLargestWhole = 5;

}  // namespace

Ext Power(Ext x, Ext y) {
  if (x == 0.0L) return 0.0L;
  return std::exp2(y * std::log2(x));
}

ShearPower::ShearPower(double n) : n_(n), s_(1.0L / Ext{n}) {
  const Ext twice = std::round(2.0L * s_);
  if (std::fabs(2.0L * s_ - twice) > kNearHalfNumber * twice || twice > 2 * kLargestWhole + 1) {
    return;
  }
  s_ = twice / 2.0L;
  n_ = 1.0L / s_;
  const int halves = static_cast<int>(twice);
  whole_ = halves / 2;
  half_ = halves % 2 == 1;
}

Ext ShearPower::Of(Ext x) const {
  if (whole_ < 0) return Power(x, s_);
  Ext power = half_ ? std::sqrt(x) : 1.0L;
  for (int i = 0; i < whole_; ++i) power *= x;
  return power;
}

Ext ShearPower::InverseN(Ext x) const {
  if (x == 0.0L) return 0.0L;
  if (half_ && whole_ == 0) return 1.0L / (x * x);  // n = 2
  if (!half_) {
    if (whole_ == 1) return 1.0L / x;
    if (whole_ == 2) return 1.0L / std::sqrt(x);
    if (whole_ == 4) return 1.0L / std::sqrt(std::sqrt(x));
  }
  return Power(x, -n_);
}

}  // namespace orvane::solver
