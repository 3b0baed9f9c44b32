#include "solver/DeriveProfiles.h"

#include "solver/BeadRelations.h"
#include "solver/FloatingPoint.h"
#include "solver/Grid.h"

namespace orvane::solver {

namespace {

// The first of several equal largest pressures wins. The position comes from the index, not
// from X, so it is measured from grid index 0.
void FindMaximumPressure(CalculationState& s) {
  const long double spacing = GridSpacing(s.Settings);
  s.results.Pmax = s.P[0];
  s.results.XPmax = 0.0;
  for (std::int32_t k = 1; k <= s.N; ++k) {
    if (s.P[k] > s.results.Pmax) {
      s.results.Pmax = s.P[k];
      s.results.XPmax = Store(static_cast<long double>(k) * spacing);
    }
  }
}

}  // namespace

void DeriveProfiles(CalculationState& s) {
  FindMaximumPressure(s);
  for (std::int32_t i = 0; i <= s.N; ++i) {
    const auto u = static_cast<std::size_t>(i);
    s.PRatio[u] = Store(Divide(s.P[i], s.results.Pmax));
    s.DPdx[u] = GradientAtGap(s, s.H[u]);
    s.V[u] = VelocityAcrossGap(s, s.H[u], s.DPdx[u]);
  }
}

}  // namespace orvane::solver
