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
// by orders of magnitude; products and roots must stay within a few extended roundings, and a
// power in double within the rounding of its exponent, y ln(x) times a double's epsilon.
TEST(ShearPowerTest, PowersMatchPowlForWholeHalfAndOtherExponents) {
  struct Case {
    double n;
    Real s;      // what 1/n stands for
    bool exact;  // x^s by products and roots, in double as well
  };
  constexpr Real kExact = 1e-17L;
  const auto inDoubleTolerance = [](Real y, Real x) {
    return 2e-16L * (1.0L + std::fabs(y * std::log(x)));
  };
  for (const Case& c :
       {Case{0.2, 5.0L, true}, Case{0.25, 4.0L, true}, Case{1.0 / 3.0, 3.0L, true},
        Case{0.4, 2.5L, true}, Case{0.5, 2.0L, true}, Case{2.0 / 3.0, 1.5L, true},
        Case{1.0, 1.0L, true}, Case{2.0, 0.5L, true}, Case{0.3, 1.0L / Real{0.3}, false},
        Case{0.45, 1.0L / Real{0.45}, false}, Case{1.5, 1.0L / Real{1.5}, false}}) {
    const ShearPower power(c.n);
    const Real n = 1.0L / c.s;
    for (const Real x : {1e-9L, 0.0371L, 0.5L, 1.0L, 2.75L, 7.3e5L}) {
      const std::string where =
          "n " + std::to_string(c.n) + " x " + std::to_string(static_cast<double>(x));
      for (const bool inDouble : {false, true}) {
        const Real ofTolerance = inDouble && !c.exact ? inDoubleTolerance(c.s, x) : kExact;
        EXPECT_NEAR(static_cast<double>(power.Of(x, inDouble) / std::pow(x, c.s)), 1.0,
                    static_cast<double>(ofTolerance))
            << where << " x^s, in double " << inDouble;
        // The roots of x^-n are few: the bound in double holds for all.
        const Real inverseTolerance = inDouble ? inDoubleTolerance(n, x) : kExact;
        EXPECT_NEAR(static_cast<double>(power.InverseN(x, inDouble) / std::pow(x, -n)), 1.0,
                    static_cast<double>(inverseTolerance))
            << where << " x^-n, in double " << inDouble;
      }
    }
    EXPECT_EQ(power.Of(0.0L, false), 0.0L) << c.n;
    EXPECT_EQ(power.Of(0.0L, true), 0.0L) << c.n;
  }
}

}  // namespace
}  // namespace orvane::solver
