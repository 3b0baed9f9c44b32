#pragma once

#include "solver/CalculationState.h"

namespace orvane::solver {

inline constexpr int kMaxEquations = 10;

// One step of Gill's fourth-order Runge-Kutta method for n (at most 10) equations, advancing
// y[0..n-1] in place from x to x + h. The derivative is always the lubrication pressure
// gradient, evaluated once per stage.
void RungeKuttaGill(const CalculationState& state, int n, double* y, double x, double h);

}  // namespace orvane::solver
