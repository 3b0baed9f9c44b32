#pragma once

#include <array>
#include <cstddef>

#include "solver/CalculationState.h"
#include "solver/FloatingPoint.h"

namespace orvane::solver {

inline constexpr int kMaxEquations = 10;

// One step of Gill's fourth-order Runge-Kutta method for n (at most 10) equations, advancing
// y[0..n-1] in place from x to x + h. The derivative is always the lubrication pressure
// gradient, evaluated once per stage.
void RungeKuttaGill(const CalculationState& state, int n, double* y, double x, double h);

namespace gill {

using Ext = long double;
using Work = std::array<double, kMaxEquations>;

// Gill's constants as 11-digit decimals, not the exact surds: results depend on them in the
// twelfth significant digit and must match files written with these values.
inline constexpr Ext kAlpha2 = 0.29289321881L;
inline constexpr Ext kBeta2 = 0.12132034356L;
inline constexpr Ext kGamma2 = 0.58578643763L;
inline constexpr Ext kAlpha3 = 1.7071067812L;
inline constexpr Ext kBeta3 = -4.1213203436L;
inline constexpr Ext kGamma3 = 3.4142135624L;

// Stage 2 or 3: y += (k - q) * alpha, then q = beta * q + gamma * k.
template <typename Derivative>
void MiddleStage(Derivative& derivative, int n, double* y, double s, double h, Work& q, Ext alpha,
                 Ext beta, Ext gamma) {
  Work f{};
  derivative(f.data(), y, s);
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = Store(Ext{h} * f[u]);
    y[i] = Store((Ext{k} - q[u]) * alpha + y[i]);
    q[u] = Store(beta * q[u] + gamma * k);
  }
}

// The step itself, for any derivative routine with the signature (f, y, x). Each k is rounded
// to double when formed; each new y and q is evaluated in extended precision from the stored
// doubles and rounded when stored.
template <typename Derivative>
void Step(Derivative& derivative, int n, double* y, double x, double h) {
  Work f{};
  Work q{};
  derivative(f.data(), y, x);
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = Store(Ext{h} * f[u]);
    y[i] = Store(Ext{0.5L} * k + y[i]);
    q[u] = k;
  }
  const double mid = Store(Ext{0.5L} * h + x);
  MiddleStage(derivative, n, y, mid, h, q, kAlpha2, kBeta2, kGamma2);
  MiddleStage(derivative, n, y, mid, h, q, kAlpha3, kBeta3, kGamma3);
  derivative(f.data(), y, Store(Ext{x} + h));
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = Store(Ext{h} * f[u]);
    y[i] = Store((Ext{k} / Ext{6} + y[i]) - Ext{q[u]} / Ext{3});
  }
}

}  // namespace gill
}  // namespace orvane::solver
