#pragma once

#include <cstdint>

#include "solver/CalculationState.h"

namespace orvane::solver {

// The end pressures of a shooting pass foretold without integrating it. Each step of a pass
// adds c*h*F_i to the pressure, where c is the Gill combination of the stage constants (1 up to
// 3.3e-12) and F_i = 6 Mu U (H_i - 2 Hp) / H_i^3, so P[0] and P[1] are affine in Hp, up to the
// rounding of each step: c*h*6*Mu*U * (sum 1/H^2 - 2 Hp sum 1/H^3) over the steps that reach
// them. `margin` bounds that rounding generously, `bound` every |P[i]| and |h F_i| of the pass.
struct EndPressures {
  long double p0 = 0.0L;
  long double p1 = 0.0L;
  long double margin = 0.0L;
  long double bound = 0.0L;
};

class EndPressureForecast {
 public:
  // From the grid gaps H[0..N] of `state`, the integration step h and the inputs Mu and U.
  EndPressureForecast(const CalculationState& state, double h);

  // The pass that runs with coating thickness `hp`.
  EndPressures At(double hp) const;

 private:
  struct Sums {
    long double inverseSquare = 0.0L;
    long double inverseCube = 0.0L;
    long double inverseCubeMagnitude = 0.0L;
  };
  static long double Affine(const Sums& sums, long double scale, long double hp);

  long double scale_;   // c * h * 6 * Mu * U
  long double margin_;  // relative rounding allowance of one pass
  Sums toP0_;           // steps from i = N down to 1
  Sums toP1_;           // steps from i = N down to 2
  Sums all_;            // every step, i = N down to 0
};

}  // namespace orvane::solver
