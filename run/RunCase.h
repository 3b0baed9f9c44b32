#pragma once

#include "run/Notifier.h"
#include "run/RunSequence.h"
#include "solver/CalculationState.h"
#include "solver/SolvePressure.h"

namespace orvane::run {

// A case as a front-end asks for it: the typed inputs and the decimal symbol they are read with.
struct RunRequest {
  WindowInputs inputs;
  char decimalSeparator = '.';
  solver::ModelOptions model = {};  // off: the legacy model

  bool UnitMm() const { return inputs.unit == solver::Unit::kMm; }
};

struct RunOptions {
  ResultFileUse fileUse = ResultFileUse::kWrite;
  // Sees every integrated pass; may throw to end the run (the exception reaches the caller).
  solver::PassObserver passes;
  // Told what the run shows; silent when null.
  Notifier* notifier = nullptr;
};

// A run on a state of its own, and what it left there.
struct CaseRun {
  RunResult result;
  solver::CalculationState state;

  // All stages ran and the file, if one was wanted, was written.
  bool Finished() const {
    return result.outcome == RunOutcome::kComplete && !result.someStageNotOpened;
  }
};

// The one run of every front-end, on a state of its own.
CaseRun RunCase(const RunRequest& request, const RunOptions& options = {});

// The same run on a state that lives from run to run, as the calculator window's does: grid
// entries above the new N keep what an earlier run left (see RunCalculation).
RunResult RunCase(const RunRequest& request, const RunOptions& options,
                  solver::CalculationState& state);

}  // namespace orvane::run
