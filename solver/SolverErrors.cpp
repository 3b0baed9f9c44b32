#include "solver/SolverErrors.h"

namespace orvane::solver {

std::string FaultMessage(FloatingPointFault fault) {
  switch (fault) {
    case FloatingPointFault::InvalidOperation:
      return "Invalid floating point operation";
    case FloatingPointFault::DivisionByZero:
      return "Floating point division by zero";
    case FloatingPointFault::Overflow:
      return "Floating point overflow";
  }
  return "Floating point error";
}

FloatingPointError::FloatingPointError(FloatingPointFault fault)
    : std::runtime_error(FaultMessage(fault)), fault_(fault) {}

}  // namespace orvane::solver
