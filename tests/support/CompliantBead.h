#pragma once

#include <optional>

#include "solver/CalculationState.h"

// The Newtonian bead with the meniscus's pull and a Winkler cover, solved without the program's
// grid or step: dp/dx = 6 mu U / H^2 - 12 mu Q / H^3 with H = H_r(x) + p t / E, integrated from
// the nip by an embedded Cash-Karp pair whose steps follow the error (and so the cover's
// stiffness), and Q found by bisection on the meniscus condition p(0) = -2 sigma / H(0).
namespace orvane::test {

struct CompliantAnswer {
  long double hpRatio;
  long double pmax;  // the largest pressure met by the adaptive steps
};

// The answer for the inputs and options of `s` (internal units, a Newtonian liquid); empty when
// no positive flow rate meets the meniscus condition.
std::optional<CompliantAnswer> CompliantSolution(const solver::CalculationState& s);

}  // namespace orvane::test
