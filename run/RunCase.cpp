#include "run/RunCase.h"

namespace orvane::run {

RunResult RunCase(const RunRequest& request, const RunOptions& options,
                  solver::CalculationState& state) {
  Notifier silent;
  Notifier& notifier = options.notifier != nullptr ? *options.notifier : silent;
  state.Model = request.model;
  return RunCalculation(state, request.inputs, request.decimalSeparator, notifier, options.fileUse,
                        options.passes);
}

CaseRun RunCase(const RunRequest& request, const RunOptions& options) {
  CaseRun run;
  run.result = RunCase(request, options, run.state);
  return run;
}

}  // namespace orvane::run
