#include "solver/RungeKuttaGill.h"

#include <array>

#include "solver/BeadRelations.h"
#include "solver/FloatingPoint.h"

namespace orvane::solver {

namespace {

using Ext = long double;
using Work = std::array<double, kMaxEquations>;

// Gill's constants as 11-digit decimals, not the exact surds: results depend on them in the
// twelfth significant digit and must match files written with these values.
constexpr Ext kAlpha2 = 0.29289321881L;
constexpr Ext kBeta2 = 0.12132034356L;
constexpr Ext kGamma2 = 0.58578643763L;
constexpr Ext kAlpha3 = 1.7071067812L;
constexpr Ext kBeta3 = -4.1213203436L;
constexpr Ext kGamma3 = 3.4142135624L;

struct MiddleStage {
  Ext alpha;
  Ext beta;
  Ext gamma;
};

// Stage 2 or 3: y += (k - q) * alpha, then q = beta * q + gamma * k.
void RunMiddleStage(const CalculationState& state, int n, double* y, double s, double h, Work& q,
                    const MiddleStage& c) {
  Work f{};
  PressureGradient(state, f.data(), y, s);
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = Store(Ext{h} * f[u]);
    y[i] = Store((Ext{k} - q[u]) * c.alpha + y[i]);
    q[u] = Store(c.beta * q[u] + c.gamma * k);
  }
}

}  // namespace

void RungeKuttaGill(const CalculationState& state, int n, double* y, double x, double h) {
  Work f{};
  Work q{};
  PressureGradient(state, f.data(), y, x);
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = Store(Ext{h} * f[u]);
    y[i] = Store(Ext{0.5L} * k + y[i]);
    q[u] = k;
  }

  const double mid = Store(Ext{0.5L} * h + x);
  RunMiddleStage(state, n, y, mid, h, q, {kAlpha2, kBeta2, kGamma2});
  RunMiddleStage(state, n, y, mid, h, q, {kAlpha3, kBeta3, kGamma3});

  const double end = Store(Ext{x} + h);
  PressureGradient(state, f.data(), y, end);
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double k = Store(Ext{h} * f[u]);
    y[i] = Store((Ext{k} / Ext{6} + y[i]) - Ext{q[u]} / Ext{3});
  }
}

}  // namespace orvane::solver
