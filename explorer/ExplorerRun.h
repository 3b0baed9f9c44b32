#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/RunSequence.h"
#include "solver/CalculationState.h"

// One live case of the explorer: the run's own input reading and solver stages, without the
// result file (the explorer writes that only when asked, through the whole run sequence).
namespace orvane::explorer {

struct CaseResult {
  bool ok = false;
  bool cancelled = false;
  std::string error;  // the run's own message, as the calculator would show it
  std::string cause;  // in plain words, when the inputs show one
  std::vector<std::string> warnings;
  std::optional<double> hpGridError;  // relative, of Hp on the standard grid
  solver::CalculationState state;
};

// Runs the inputs as the calculator would read them. `cancelled` is asked after every pass of
// the iteration; once it says true the case ends with `cancelled` set.
CaseResult RunCase(const app::WindowInputs& inputs, char decimalSeparator,
                   const std::function<bool()>& cancelled = {});

}  // namespace orvane::explorer
