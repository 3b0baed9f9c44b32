#include "cli/CaseRunner.h"

#include "app/SilentPlatform.h"
#include "cli/RunDiagnosis.h"
#include "report/ResultFile.h"
#include "solver/CalculationState.h"

namespace orvane::cli {

CaseSummary RunCase(const app::WindowInputs& inputs, char decimalSeparator) {
  solver::CalculationState state;
  // A study reports each case in its summary; nothing is shown while it runs.
  app::SilentPlatform platform;
  const app::RunResult result = app::RunCalculation(state, inputs, decimalSeparator, platform);
  CaseSummary summary;
  if (result.outcome != app::RunOutcome::kComplete) {
    summary.status = ExplainedError(result, state);
    return summary;
  }
  if (result.someStageNotOpened) {
    summary.status = report::kFileCanNotOpen;
    return summary;
  }
  summary.ok = true;
  summary.status = kCaseOk;
  summary.warnings = JoinWarnings(RunWarnings(state));
  summary.N = state.N;
  summary.Passes = state.Passes;
  summary.Q = state.Q;
  summary.Hp = state.Hp;
  summary.HpRatio = state.HpRatio;
  summary.Pmax = state.Pmax;
  summary.XPmax = state.XPmax;
  return summary;
}

}  // namespace orvane::cli
