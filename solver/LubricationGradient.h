#pragma once

#include "solver/BeadRelations.h"
#include "solver/CalculationState.h"

namespace orvane::solver {

// The pressure of the lubrication model as a system for the integrator: p' is the pressure
// gradient at the gap state.Hcur for the coating thickness state.results.Hp. The pass sets Hcur to
// the gap at the start of each step, and every stage sees that gap, so the slope is fixed over the
// step.
class LubricationGradient {
 public:
  static constexpr bool kSlopeFixedOverStep = true;

  explicit LubricationGradient(const CalculationState& state) : state_(state) {}

  void operator()(double /*x*/, const double* /*p*/, double* dpdx) const {
    dpdx[0] = GradientAtGap(state_, state_.Hcur);
  }

 private:
  const CalculationState& state_;
};

}  // namespace orvane::solver
