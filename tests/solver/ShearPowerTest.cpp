#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solver/ShearPower.h"

namespace orvane::solver {
namespace {

using Real = long double;

// x^s and x^-n against powl with the exponent the typed n stands for: the exact fraction for
// the whole and half s that take products and roots (a decimal such as 0.4 means 2/5), 1/n
// itself otherwise. A wrong whole part, a lost square root or a root of the wrong order is off
// by orders of magnitude; every power must round to powl's value in double.
TEST(ShearPowerTest, PowersMatchPowlForWholeHalfAndOtherExponents) {
  struct Case {
    double n;
    Real s;  // what 1/n stands for
  };
  constexpr Real kExact = 1e-17L;
  for (const Case& c :
       {Case{0.2, 5.0L}, Case{0.25, 4.0L}, Case{1.0 / 3.0, 3.0L}, Case{0.4, 2.5L},
        Case{0.5, 2.0L}, Case{2.0 / 3.0, 1.5L}, Case{1.0, 1.0L}, Case{2.0, 0.5L},
        Case{0.3, 1.0L / Real{0.3}}, Case{0.45, 1.0L / Real{0.45}}, Case{1.5, 1.0L / Real{1.5}}}) {
    const ShearPower power(c.n);
    const Real n = 1.0L / c.s;
    for (const Real x : {1e-9L, 0.0371L, 0.5L, 1.0L, 2.75L, 7.3e5L}) {
      const std::string where =
          "n " + std::to_string(c.n) + " x " + std::to_string(static_cast<double>(x));
      EXPECT_NEAR(static_cast<double>(power.Of(x) / std::pow(x, c.s)), 1.0,
                  static_cast<double>(kExact))
          << where << " x^s";
      EXPECT_NEAR(static_cast<double>(power.InverseN(x) / std::pow(x, -n)), 1.0,
                  static_cast<double>(kExact))
          << where << " x^-n";
    }
    EXPECT_EQ(power.Of(0.0L), 0.0L) << c.n;
  }
}

}  // namespace
}  // namespace orvane::solver
