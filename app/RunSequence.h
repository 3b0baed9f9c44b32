#pragma once

#include <array>
#include <string>

#include "app/RunPlatform.h"
#include "solver/CalculationState.h"

namespace orvane::app {

inline constexpr const char* kInputNotProper = "Input data is not proper, try again!";

// What the window holds when a run starts.
struct WindowInputs {
  int unitItemIndex = 0;              // 0 for millimetres, anything else for centimetres
  std::array<std::string, 6> fields;  // L, H0, R1, R2, U, Mu as typed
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
void ReadInputData(solver::CalculationState& state, const std::array<std::string, 6>& fields,
                   char decimalSeparator, RunPlatform& platform);

// One calculation run, from the unit choice to the file-list refresh. Errors that end the run
// go to platform.ShowError; nothing is thrown.
RunResult RunCalculation(solver::CalculationState& state, const WindowInputs& inputs,
                         char decimalSeparator, RunPlatform& platform);

}  // namespace orvane::app
