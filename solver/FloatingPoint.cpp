#include "solver/FloatingPoint.h"

#include <cmath>

namespace orvane::solver {

long double SquareRoot(long double radicand) {
  if (radicand < 0.0L) throw FloatingPointError(FloatingPointFault::InvalidOperation);
  return std::sqrt(radicand);
}

}  // namespace orvane::solver
