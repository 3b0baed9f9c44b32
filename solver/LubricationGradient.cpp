#include "solver/LubricationGradient.h"

#include "solver/BeadRelations.h"

namespace orvane::solver {

void LubricationGradient::operator()(double /*x*/, const double* /*p*/, double* dpdx) const {
  dpdx[0] = GradientAtGap(state_, state_.Hcur);
}

}  // namespace orvane::solver
