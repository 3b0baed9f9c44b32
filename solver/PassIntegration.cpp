#include "solver/PassIntegration.h"

#include "solver/BeadRelations.h"
#include "solver/FloatingPoint.h"
#include "solver/LubricationGradient.h"
#include "solver/RungeKuttaGill.h"

namespace orvane::solver {

namespace {

using Ext = long double;

}  // namespace

void IntegratePass(CalculationState& s, bool gridReady, long double spacing, double h) {
  const LubricationGradient gradient(s);
  s.P[s.N] = 0.0;
  for (std::int32_t t = 0; t <= s.N; ++t) {
    const std::int32_t i = s.N - t;
    const auto u = static_cast<std::size_t>(i);
    if (!gridReady) {
      s.X[u] = Store(Ext{s.L} - static_cast<Ext>(t) * spacing);
      s.H[u] = GapHeight(s.L, s.H0, s.R1, s.R2, s.X[u]);
    }
    s.Hcur = s.H[u];
    double p = s.P[i];
    RungeKuttaGill(gradient, 1, &p, s.X[u], h);
    s.P[i - 1] = p;
  }
}

}  // namespace orvane::solver
