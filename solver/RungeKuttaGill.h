#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "solver/FloatingPoint.h"

namespace orvane::solver {

// A system of ordinary differential equations y' = f(x, y), called as system(x, y, dydx) to
// fill dydx[0..n-1] from y[0..n-1].
template <typename System>
concept OdeSystem = std::invocable<System&, double, const double*, double*>;

// A system whose slope stays the same over a step: it reads neither x nor y, so the step may
// evaluate it once. It says so with `static constexpr bool kSlopeFixedOverStep = true;`.
template <typename System>
concept SlopeFixedOverStep = OdeSystem<System> && std::remove_cvref_t<System>::kSlopeFixedOverStep;

namespace gill {

using Ext = long double;

inline constexpr int kMaxEquations = 10;

// Gill's constants as 11-digit decimals, not the exact surds: results depend on them in the
// twelfth significant digit and must match files written with these values.
inline constexpr Ext kAlpha2 = 0.29289321881L;
inline constexpr Ext kBeta2 = 0.12132034356L;
inline constexpr Ext kGamma2 = 0.58578643763L;
inline constexpr Ext kAlpha3 = 1.7071067812L;
inline constexpr Ext kBeta3 = -4.1213203436L;
inline constexpr Ext kGamma3 = 3.4142135624L;

namespace detail {

using Work = std::array<double, kMaxEquations>;

// Each k is rounded to double when formed; each new y and q is evaluated in extended precision
// from the stored doubles and rounded when stored.
inline double StageIncrement(double h, double slope) {
  return Store(Ext{h} * slope);
}

// Stage 2 or 3: y += (k - q) * alpha, then q = beta * q + gamma * k.
template <typename System>
void MiddleStage(System& system, int n, double* y, double s, double h, Work& q, Ext alpha, Ext beta,
                 Ext gamma) {
  Work f{};
  system(s, y, f.data());
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = StageIncrement(h, f[u]);
    y[i] = Store((Ext{k} - q[u]) * alpha + y[i]);
    q[u] = Store(beta * q[u] + gamma * k);
  }
}

template <typename System>
void GeneralStep(System& system, int n, double* y, double x, double h) {
  Work f{};
  Work q{};
  system(x, y, f.data());
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = StageIncrement(h, f[u]);
    y[i] = Store(Ext{0.5L} * k + y[i]);
    q[u] = k;
  }
  const double mid = Store(Ext{0.5L} * h + x);
  MiddleStage(system, n, y, mid, h, q, kAlpha2, kBeta2, kGamma2);
  MiddleStage(system, n, y, mid, h, q, kAlpha3, kBeta3, kGamma3);
  system(Store(Ext{x} + h), y, f.data());
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = StageIncrement(h, f[u]);
    y[i] = Store((Ext{k} / Ext{6} + y[i]) - Ext{q[u]} / Ext{3});
  }
}

// The general step when all four stages see the same k. Stage 1 leaves q = k, so stage 2 adds
// (k - k) * alpha2 = +0 to y, and every accumulator and stage term depends on k alone.
// Evaluating those once and keeping only the three roundings of y in the chain gives the bits
// of the general step. The stage abscissae are never formed, as no stage reads them.
inline double FixedSlopeStep(double k, double y) {
  const double q2 = Store(kBeta2 * k + kGamma2 * k);
  const Ext stage3 = (Ext{k} - q2) * kAlpha3;
  const double q3 = Store(kBeta3 * q2 + kGamma3 * k);
  const double y1 = Store(Ext{0.5L} * k + y);
  const double y2 = y1 + 0.0;  // stage 2: turns -0 into +0 and leaves every other value
  const double y3 = Store(stage3 + y2);
  return Store((Ext{k} / Ext{6} + y3) - Ext{q3} / Ext{3});
}

}  // namespace detail
}  // namespace gill

// One step of Gill's fourth-order Runge-Kutta method for n (at most 10) equations, advancing
// y[0..n-1] in place from x to x + h along `system`. A system whose slope is fixed over the
// step is evaluated once instead of four times, with the same bits.
template <OdeSystem System>
[[gnu::always_inline]] inline void RungeKuttaGill(System&& system, int n, double* y, double x,
                                                  double h) {
  if constexpr (SlopeFixedOverStep<System>) {
    gill::detail::Work f{};
    system(x, y, f.data());
    for (int i = 0; i < n; ++i) {
      const double k = gill::detail::StageIncrement(h, f[static_cast<std::size_t>(i)]);
      y[i] = gill::detail::FixedSlopeStep(k, y[i]);
    }
  } else {
    gill::detail::GeneralStep(system, n, y, x, h);
  }
}

}  // namespace orvane::solver
