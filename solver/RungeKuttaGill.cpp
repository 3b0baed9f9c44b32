#include "solver/RungeKuttaGill.h"

#include <array>
#include <cstddef>

#include "solver/BeadRelations.h"
#include "solver/FloatingPoint.h"

namespace orvane::solver {

namespace {

using gill::Ext;

constexpr int kMaxEquations = 10;
using Work = std::array<double, kMaxEquations>;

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
  MiddleStage(derivative, n, y, mid, h, q, gill::kAlpha2, gill::kBeta2, gill::kGamma2);
  MiddleStage(derivative, n, y, mid, h, q, gill::kAlpha3, gill::kBeta3, gill::kGamma3);
  derivative(f.data(), y, Store(Ext{x} + h));
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = Store(Ext{h} * f[u]);
    y[i] = Store((Ext{k} / Ext{6} + y[i]) - Ext{q[u]} / Ext{3});
  }
}

}  // namespace

void RungeKuttaGill(const CalculationState& state, int n, double* y, double x, double h) {
  auto derivative = [&state](double* f, const double* yy, double xx) {
    PressureGradient(state, f, yy, xx);
  };
  Step(derivative, n, y, x, h);
}

}  // namespace orvane::solver
