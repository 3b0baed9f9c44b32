#include "app/RunSequence.h"

#include <algorithm>
#include <cmath>

#include "app/NumberInput.h"
#include "report/ResultFile.h"
#include "report/TextFile.h"
#include "solver/DeriveProfiles.h"
#include "solver/SolvePressure.h"
#include "solver/SolverErrors.h"

namespace orvane::app {

namespace {

using solver::CalculationState;

// Reads one field into `target`; false when it is not a number or does not fit a double.
bool ReadField(const std::string& text, bool scaleMm, char separator, double& target) {
  const auto value = ParseNumber(text, separator);
  if (!value) return false;
  const long double scaled = scaleMm ? *value * 0.1L : *value;
  const double stored = static_cast<double>(scaled);
  if (std::isinf(stored)) return false;
  target = stored;
  return true;
}

void NoteStage(RunStage stage, report::StageResult result, RunResult& run, RunPlatform& platform) {
  if (result == report::StageResult::kNotOpened) {
    run.someStageNotOpened = true;
    platform.ShowMessage(report::kFileCanNotOpen);
  }
  platform.StageFinished(stage);
}

// Steps 4 to 8; returns false when the first stage could not create the file.
bool WriteAndSolve(CalculationState& state, char separator, RunResult& run, RunPlatform& platform) {
  NoteStage(RunStage::kOperatingCondition, report::WriteOperatingCondition(state, separator), run,
            platform);
  if (!state.FileOk) return false;
  NoteStage(RunStage::kResultHeader, report::WriteResultHeader(state), run, platform);
  solver::SolvePressure(state);
  solver::DeriveProfiles(state);
  NoteStage(RunStage::kResultTable, report::WriteResultTable(state, separator), run, platform);
  return true;
}

void Fail(RunResult& run, RunOutcome outcome, const std::string& message, RunPlatform& platform) {
  run.outcome = outcome;
  run.message = message;
  platform.ShowError(message);
}

void RunStages(CalculationState& state, const WindowInputs& inputs, char separator,
               RunPlatform& platform, RunResult& run) {
  state.UnitMm = inputs.unitItemIndex == 0;
  ReadInputData(state, inputs.fields, separator, platform);
  if (!state.InputOk) {
    run.outcome = RunOutcome::kInputNotProper;
    run.message = kInputNotProper;
    return;
  }
  // Refused before the file is touched: such inputs would overrun the grid or never finish.
  if (const auto reason = solver::RefusalReason(state)) {
    platform.ShowMessage(*reason);
    run.outcome = RunOutcome::kInputRefused;
    run.message = *reason;
    return;
  }
  state.FileName = inputs.saveFileName;
  if (!WriteAndSolve(state, separator, run, platform)) {
    run.outcome = RunOutcome::kFileNotOpened;
    run.message = report::kFileCanNotOpen;
    return;
  }
  platform.ShowCompletion();
  platform.RefreshFileList();
}

}  // namespace

WindowInputs StartUpInputs(char decimalSeparator) {
  WindowInputs inputs{0, {"40.0", "0.1", "100.0", "50.0", "4.0", "50.0"}, "result.txt"};
  for (auto& text : inputs.fields) std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return inputs;
}

void ReadInputData(CalculationState& state, const std::array<std::string, 6>& fields,
                   char decimalSeparator, RunPlatform& platform) {
  double* const targets[] = {&state.L, &state.H0, &state.R1, &state.R2, &state.U, &state.Mu};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const bool scaleMm = state.UnitMm && i < 5;  // viscosity is the same in both units
    if (!ReadField(fields[i], scaleMm, decimalSeparator, *targets[i])) {
      platform.ShowMessage(kInputNotProper);
      state.InputOk = false;
      return;
    }
  }
  state.InputOk = true;
}

RunResult RunCalculation(CalculationState& state, const WindowInputs& inputs, char decimalSeparator,
                         RunPlatform& platform) {
  RunResult run;
  try {
    RunStages(state, inputs, decimalSeparator, platform, run);
  } catch (const solver::FloatingPointError& error) {
    Fail(run, RunOutcome::kFloatingPointError, error.what(), platform);
  } catch (const solver::SolverError& error) {
    Fail(run, RunOutcome::kSolverError, error.what(), platform);
  } catch (const report::InOutError& error) {
    Fail(run, RunOutcome::kInOutError, error.what(), platform);
  }
  return run;
}

}  // namespace orvane::app
