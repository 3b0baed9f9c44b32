#include "solver/BeadRelations.h"

#include <cmath>

#include "solver/FloatingPoint.h"

namespace orvane::solver {

namespace {

using Ext = long double;

Ext GradientScale(const CalculationState& state) {
  return (Ext{6} * state.Mu) * state.U;
}

}  // namespace

double GapHeight(double l, double h0, double r1, double r2, double x) {
  const Ext d = Ext{l} - x;
  const Ext s1 = SquareRoot(Ext{r1} * r1 - d * d);
  const Ext t = ((Ext{h0} + r1) - s1) + r2;
  const Ext s2 = SquareRoot(Ext{r2} * r2 - d * d);
  return Store(t - s2);
}

long double NipWidth(double h0, double r1, double r2) {
  if (!(h0 > 0.0 && r1 > 0.0 && r2 > 0.0)) return 0.0L;
  const Ext radius = Ext{r1} * r2 / (Ext{r1} + r2);
  return std::sqrt(2.0L * h0 * radius);
}

Flow FlowFromNipGradient(const CalculationState& state, double g) {
  const Ext h0 = state.H0;
  const Ext couette = (h0 * state.U) / Ext{2};
  const Ext poiseuille = Divide(((h0 * h0) * h0) * g, Ext{12} * state.Mu);
  Flow flow;
  flow.Q = Store(couette - poiseuille);
  flow.Hp = Store(Divide(flow.Q, state.U));
  flow.HpRatio = Store(Divide(flow.Hp, state.H0));
  return flow;
}

void SetFlowFromNipGradient(CalculationState& state, double g) {
  const Flow flow = FlowFromNipGradient(state, g);
  state.results.Q = flow.Q;
  state.results.Hp = flow.Hp;
  state.results.HpRatio = flow.HpRatio;
}

double ShootingStep(const CalculationState& state) {
  const Ext h0 = state.H0;
  return Store(Divide(GradientScale(state), h0 * h0) * 0.01L);
}

double GradientAtGap(const CalculationState& state, double h) {
  const Ext a = GradientScale(state);
  const Ext b = Ext{h} - Ext{2} * state.results.Hp;
  const Ext c = (Ext{h} * h) * h;
  return Store(Divide(a * b, c));
}

VelocityProfile VelocityAcrossGap(const CalculationState& state, double h, double dpdx) {
  VelocityProfile v{};
  v[0] = state.U;
  v[kProfilePoints - 1] = 0.0;
  const Ext gap = h;
  const Ext poiseuille = Divide(gap * gap, Ext{2} * state.Mu) * dpdx;
  for (int j = 1; j < kProfilePoints - 1; ++j) {
    const Ext y = Store((gap / Ext{10}) * j);
    const Ext couette = (Ext{1} - Divide(y, gap)) * state.U;
    const Ext shape = Divide(y, gap) - Divide(y * y, gap * gap);
    v[static_cast<std::size_t>(j)] = Store(couette - poiseuille * shape);
  }
  return v;
}

}  // namespace orvane::solver
