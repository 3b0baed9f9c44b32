#pragma once

#include <functional>

#include "solver/CalculationState.h"

// The bead model without a grid, integrated by adaptive quadrature: the independent answer
// that grid studies are measured against.
namespace orvane::test {

using Real = long double;

// The integral of f over [a, b] by adaptive Simpson, relative accuracy about 1e-13.
Real Integrate(const std::function<Real(Real)>& f, Real a, Real b);

// The gap at x for the inputs of `s`, in extended precision.
Real ContinuousGap(const solver::CalculationState& s, Real x);

// With P = 0 at both ends of the bead, the integral of the gradient 6 Mu U (H - 2 Hp) / H^3 over
// the bead vanishes, so Hp = int H^-2 / (2 int H^-3).
Real ContinuousHp(const solver::CalculationState& s);

struct PressurePeak {
  Real x;  // from the meniscus, where the gap is 2 Hp and the gradient changes sign
  Real pmax;
};

// The largest pressure, integrated from the nip (P = 0) back to where the gap is 2 Hp.
PressurePeak ContinuousPeak(const solver::CalculationState& s);

}  // namespace orvane::test
