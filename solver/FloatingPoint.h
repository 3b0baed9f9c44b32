#pragma once

#include <cmath>

#include "solver/SolverErrors.h"

// Extended-precision arithmetic with the faults a run must stop on. The checks sit where a
// value is divided, square-rooted or stored, because GCC does not honour FENV_ACCESS and may
// move floating-point operations across a flag test; explicit tests cannot be reordered away.
// From double operands the few operations of each relation never leave the extended range, so
// overflow can only happen where a result is rounded to double.
namespace orvane::solver {

// The quotient in extended precision: 0/0 is an invalid operation, x/0 a division by zero.
inline long double Divide(long double numerator, long double denominator) {
  if (denominator == 0.0L) {
    throw FloatingPointError(numerator == 0.0L ? FloatingPointFault::InvalidOperation
                                               : FloatingPointFault::DivisionByZero);
  }
  return numerator / denominator;
}

// Correctly rounded extended square root; a radicand of exactly zero (of either sign) is fine.
long double SquareRoot(long double radicand);

// Rounds to the double where a value is stored; beyond the double range is an overflow.
inline double Store(long double value) {
  const double stored = static_cast<double>(value);
  if (!std::isfinite(stored)) throw FloatingPointError(FloatingPointFault::Overflow);
  return stored;
}

}  // namespace orvane::solver
