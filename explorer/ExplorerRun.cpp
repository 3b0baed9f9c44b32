#include "explorer/ExplorerRun.h"

#include "app/Notifier.h"
#include "cli/RunDiagnosis.h"
#include "solver/DeriveProfiles.h"
#include "solver/Inputs.h"
#include "solver/SolvePressure.h"
#include "solver/SolverErrors.h"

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

double HpError(const cli::GridConvergence& grids) {
  return grids.FileErrors()[static_cast<std::size_t>(cli::Quantity::kHp)];
}

void Failed(ConvergedCase& c, app::RunOutcome outcome, const char* message,
            const solver::CalculationState& inputs) {
  c.status = ConvergedCase::Status::kFailed;
  c.failure = cli::ExplainedError({outcome, false, message}, inputs);
}

void Solve(CaseResult& result, const std::function<bool()>& cancelled) {
  solver::CalculationState& s = result.state;
  solver::SolvePressure(s, Canceller(cancelled));
  solver::DeriveProfiles(s);
  result.ok = true;
  result.hpGridError = cli::HpGridError(s);
  result.warnings = cli::RunWarnings(s, result.hpGridError);
}

}  // namespace

CaseResult RunCase(const app::WindowInputs& inputs, char decimalSeparator,
                   const std::function<bool()>& cancelled) {
  CaseResult result;
  solver::CalculationState& s = result.state;
  s.UnitMm = inputs.unit == solver::Unit::kMm;
  app::Notifier silent;
  app::ReadInputData(s, inputs.fields, decimalSeparator, silent);
  if (!s.InputOk) {
    result.error = app::kInputNotProper;
    result.cause = "a field is not a number";
    return result;
  }
  if (const auto reason = solver::RefusalReason(s)) {
    result.error = *reason;
    return result;
  }
  try {
    Solve(result, cancelled);
  } catch (const Cancelled&) {
    result.cancelled = true;
  } catch (const solver::FloatingPointError& error) {
    result.error = error.what();
    result.cause = cli::InputFaultReason(s, s.UnitMm).value_or("");
  } catch (const solver::SolverError& error) {
    result.error = error.what();
  }
  return result;
}

ConvergedCase ConvergeCase(const CaseResult& plain, const std::function<bool()>& cancelled) {
  ConvergedCase c;
  const solver::CalculationState inputs = InputsOf(plain.state);
  try {
    c.grids = cli::ConvergeOnGrids(inputs, Canceller(cancelled));
    c.status = ConvergedCase::Status::kDone;
    c.warnings = cli::RunWarnings(plain.state, HpError(c.grids));
  } catch (const Cancelled&) {
    c.status = ConvergedCase::Status::kCancelled;
  } catch (const solver::FloatingPointError& error) {
    Failed(c, app::RunOutcome::kFloatingPointError, error.what(), inputs);
  } catch (const solver::SolverError& error) {
    Failed(c, app::RunOutcome::kSolverError, error.what(), inputs);
  }
  return c;
}

}  // namespace orvane::explorer
