#pragma once

#include "solver/CalculationState.h"

namespace orvane::solver {

// One step of Gill's fourth-order Runge-Kutta method for n (at most 10) equations, advancing
// y[0..n-1] in place from x to x + h. The derivative is always the lubrication pressure
// gradient, evaluated once per stage.
void RungeKuttaGill(const CalculationState& state, int n, double* y, double x, double h);

namespace gill {

using Ext = long double;

// Gill's constants as 11-digit decimals, not the exact surds: results depend on them in the
// twelfth significant digit and must match files written with these values.
inline constexpr Ext kAlpha2 = 0.29289321881L;
inline constexpr Ext kBeta2 = 0.12132034356L;
inline constexpr Ext kGamma2 = 0.58578643763L;
inline constexpr Ext kAlpha3 = 1.7071067812L;
inline constexpr Ext kBeta3 = -4.1213203436L;
inline constexpr Ext kGamma3 = 3.4142135624L;

}  // namespace gill
}  // namespace orvane::solver
