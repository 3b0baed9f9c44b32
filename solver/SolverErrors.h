#pragma once

#include <stdexcept>
#include <string>

// What the solver throws when a run cannot go on. Callers catch these two types only.
namespace orvane::solver {

enum class FloatingPointFault { InvalidOperation, DivisionByZero, Overflow };

std::string FaultMessage(FloatingPointFault fault);

// A floating-point fault that ends the run, named by its kind.
class FloatingPointError : public std::runtime_error {
 public:
  explicit FloatingPointError(FloatingPointFault fault);
  FloatingPointFault Fault() const { return fault_; }

 private:
  FloatingPointFault fault_;
};

// A run that the solver refuses to continue for a reason other than a floating-point fault.
class SolverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvane::solver
