#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/ChartData.h"
#include "run/RunSequence.h"
#include "solver/CalculationState.h"
#include "study/GridConvergence.h"
#include "study/ModelDeviation.h"

// One live case of the explorer: the run's own input reading and solver stages, without the
// result file (the explorer writes that only when asked, through the whole run sequence).
namespace orvane::explorer {

struct CaseResult {
  bool ok = false;
  bool cancelled = false;
  std::string error;                 // the run's own message, as the calculator would show it
  std::string cause;                 // in plain words, when the inputs show one
  std::optional<std::size_t> field;  // the input the cause points at, by its place in the table
  std::vector<std::string> warnings;
  // Of the file's values from the legacy model's; a run with model options has its own estimate
  // (state.ModelOut.hpGridError) instead.
  std::optional<study::GridDeviation> deviation;
  solver::CalculationState state;
  // The window's charts of the case, built with it off the window's thread, their profiles
  // across the gap at `profilePlace`; empty when the window is to build them itself.
  std::vector<charts::Panel> panels;
  double profilePlace = 0.0;
};

// Runs the inputs as the calculator would read them. `cancelled` is asked after every pass of
// the iteration; once it says true the case ends with `cancelled` set.
// `model` adds the options beyond the legacy model; none runs the legacy model.
CaseResult RunCase(const run::WindowInputs& inputs, char decimalSeparator,
                   const std::function<bool()>& cancelled = {},
                   const solver::ModelOptions& model = {});

// The grid-converged answers of a case that ran, as `orvane-cli converge` finds them, with the
// run's own warnings.
struct ConvergedCase {
  enum class Status { kComputing, kDone, kFailed, kCancelled };
  Status status = Status::kComputing;
  study::GridConvergence grids;       // when done
  std::vector<std::string> warnings;  // when done
  std::string failure;                // when failed: the solver's message and its cause in words
};

// Several solves on finer grids: worth doing only after the case itself is shown. `cancelled`
// is asked after every pass of each.
ConvergedCase ConvergeCase(const CaseResult& plain, const std::function<bool()>& cancelled = {});

}  // namespace orvane::explorer
