#pragma once

#include <array>
#include <string>

#include "run/Notifier.h"
#include "solver/CalculationState.h"
#include "solver/Inputs.h"
#include "solver/SolvePressure.h"

namespace orvane::run {

inline constexpr const char* kInputNotProper = "Input data is not proper, try again!";

using InputTexts = std::array<std::string, solver::kInputCount>;

// What the window holds when a run starts.
struct WindowInputs {
  solver::Unit unit = solver::Unit::kMm;
  InputTexts fields;  // in the order of solver::kInputs, as typed
  std::string saveFileName;
};

// The window's start-up texts, their decimal points written as `decimalSeparator` so that
// they read back as numbers in the user's locale.
WindowInputs StartUpInputs(char decimalSeparator = '.');

enum class RunOutcome {
  kComplete,        // all stages ran (a later stage may still have failed to open the file)
  kInputNotProper,  // a field was not a number
  kInputRefused,    // the inputs cannot be run to the end
  kFileNotOpened,   // the first writing stage could not create the file
  kFloatingPointError,
  kSolverError,
  kInOutError,
};

struct RunResult {
  RunOutcome outcome = RunOutcome::kComplete;
  bool someStageNotOpened = false;
  std::string message;  // the error or refusal text shown, if any
};

// Reads the six fields into `state` in the given unit mode, showing the input message and
// setting InputOk false at the first field that is not a number.
void ReadInputData(solver::CalculationState& state, const InputTexts& fields, char decimalSeparator,
                   Notifier& notifier);

// Whether a run writes its result file. Without it every stage still computes what it leaves
// in the state, bit for bit, and the disk is not touched: for studies that keep no file.
enum class ResultFileUse { kWrite, kSkip };

// One calculation run, from the unit choice to the file-list refresh, on a state that may hold
// an earlier run's: grid entries above the new N keep what that run left, as the calculator
// window's state does between runs. Errors that end the run go to notifier.ShowError; nothing
// is thrown but what `passes` throws.
RunResult RunCalculation(solver::CalculationState& state, const WindowInputs& inputs,
                         char decimalSeparator, Notifier& notifier,
                         ResultFileUse fileUse = ResultFileUse::kWrite,
                         const solver::PassObserver& passes = {});

}  // namespace orvane::run
