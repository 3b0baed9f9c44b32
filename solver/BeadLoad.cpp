#include "solver/BeadLoad.h"

#include "solver/FloatingPoint.h"

namespace orvane::solver {

namespace {

// N/m per Pa.cm.
constexpr long double kNewtonPerMetre = 0.01L;

}  // namespace

double LoadOnRod(const CalculationState& s) {
  using Ext = long double;
  Ext load = 0.0L;
  for (std::int32_t i = 0; i < s.N; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const Ext h = Ext{s.X[u + 1]} - s.X[u];
    const Ext ends = (Ext{s.P[i]} + s.P[i + 1]) / 2.0L;
    const Ext slopes = (Ext{s.DPdx[u]} - s.DPdx[u + 1]) / 12.0L;
    load += h * (ends + h * slopes);
  }
  return Store(load * kNewtonPerMetre);
}

}  // namespace orvane::solver
