#include "run/RunCase.h"

namespace orvane::run {

CaseRun RunCase(const RunRequest& request, const RunOptions& options) {
  CaseRun run;
  Notifier silent;
  Notifier& notifier = options.notifier != nullptr ? *options.notifier : silent;
  run.result = RunCalculation(run.state, request.inputs, request.decimalSeparator, notifier,
                              options.fileUse, options.passes);
  return run;
}

}  // namespace orvane::run
