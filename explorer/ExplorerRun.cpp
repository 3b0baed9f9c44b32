#include "explorer/ExplorerRun.h"

#include "app/Notifier.h"
#include "cli/RunDiagnosis.h"
#include "solver/DeriveProfiles.h"
#include "solver/SolvePressure.h"
#include "solver/SolverErrors.h"

namespace orvane::explorer {

namespace {

struct Cancelled {};

void Solve(CaseResult& result, const std::function<bool()>& cancelled) {
  solver::CalculationState& s = result.state;
  solver::SolvePressure(s, [&](const solver::CalculationState&) {
    if (cancelled && cancelled()) throw Cancelled{};
  });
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

}  // namespace orvane::explorer
