#pragma once

#include "solver/CalculationState.h"

namespace orvane::test {

// The window's start-up inputs in internal units: 40 mm bead, 0.1 mm gap, radii 100 and 50 mm,
// 4 mm/s, 50 Pa.s.
inline solver::CalculationState StartUpState() {
  solver::CalculationState s;
  s.L = 4.0;
  s.H0 = 0.01;
  s.R1 = 10.0;
  s.R2 = 5.0;
  s.U = 0.4;
  s.Mu = 50.0;
  return s;
}

}  // namespace orvane::test
