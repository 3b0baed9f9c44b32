#include "explorer/ExplorerRun.h"

#include "run/RunCase.h"
#include "solver/Inputs.h"
#include "solver/SolverErrors.h"
#include "study/RunDiagnosis.h"

namespace orvane::explorer {

namespace {

struct Cancelled {};

solver::PassObserver Canceller(const std::function<bool()>& cancelled) {
  return [&cancelled](const solver::CalculationState&) {
    if (cancelled && cancelled()) throw Cancelled{};
  };
}

// The six inputs of a case on a state of their own, as a study reads them.
solver::CalculationState InputsOf(const solver::CalculationState& s) {
  solver::CalculationState inputs;
  for (const solver::InputRow& row : solver::kInputs) inputs.*row.field = s.*row.field;
  inputs.UnitMm = s.UnitMm;
  inputs.InputOk = true;
  return inputs;
}

void Failed(ConvergedCase& c, run::RunOutcome outcome, const char* message,
            const solver::CalculationState& inputs) {
  c.status = ConvergedCase::Status::kFailed;
  c.failure = study::ExplainedError({outcome, false, message}, inputs);
}

// What a run that did not finish leaves to show: its message and, where the inputs tell, why.
void Explain(CaseResult& result, const run::RunResult& run) {
  result.error = run.message;
  switch (run.outcome) {
    case run::RunOutcome::kInputNotProper:
      result.cause = "a field is not a number";
      break;
    case run::RunOutcome::kFloatingPointError:
    case run::RunOutcome::kSolverError:
      result.cause = study::RunFaultReason(run, result.state).value_or("");
      break;
    default:
      break;
  }
}

}  // namespace

CaseResult RunCase(const run::WindowInputs& inputs, char decimalSeparator,
                   const std::function<bool()>& cancelled) {
  CaseResult result;
  try {
    run::CaseRun run = run::RunCase({inputs, decimalSeparator},
                                    {run::ResultFileUse::kSkip, Canceller(cancelled), nullptr});
    result.state = std::move(run.state);
    if (run.result.outcome != run::RunOutcome::kComplete) {
      Explain(result, run.result);
      return result;
    }
  } catch (const Cancelled&) {
    result.cancelled = true;
    return result;
  }
  result.ok = true;
  result.deviation = study::FileDeviation(result.state);
  result.warnings = study::RunWarnings(result.state);
  return result;
}

ConvergedCase ConvergeCase(const CaseResult& plain, const std::function<bool()>& cancelled) {
  ConvergedCase c;
  const solver::CalculationState inputs = InputsOf(plain.state);
  try {
    c.grids = study::ConvergeOnGrids(inputs, Canceller(cancelled));
    c.status = ConvergedCase::Status::kDone;
    c.warnings = plain.warnings;
  } catch (const Cancelled&) {
    c.status = ConvergedCase::Status::kCancelled;
  } catch (const solver::FloatingPointError& error) {
    Failed(c, run::RunOutcome::kFloatingPointError, error.what(), inputs);
  } catch (const solver::SolverError& error) {
    Failed(c, run::RunOutcome::kSolverError, error.what(), inputs);
  }
  return c;
}

}  // namespace orvane::explorer
