#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "run/RunSequence.h"

namespace orvane::cli {

struct SingleRunOptions {
  run::WindowInputs inputs = run::StartUpInputs();
  std::array<bool, solver::kInputCount>
      typed{};  // the inputs given on the line; the others take their defaults
  char decimalSeparator = '.';
  solver::ModelOptions model;  // none given: the legacy model
  // The model options as typed, in the form the run reads; empty where none is given.
  std::array<std::string, solver::kModelInputs.size()> modelTexts;
  bool separatorTyped = false;  // by --decimal-separator, not the locale
  bool help = false;
  bool version = false;
  bool json = false;     // --format json: one JSON object in place of the text on standard output
  std::string csvFile;   // the grid table, when wanted; "-" for standard output
  std::string plotFile;  // the profiles drawn, when wanted
  bool window = false;   // --window: where the case lies in the operating window

  bool UnitMm() const { return inputs.unit == solver::Unit::kMm; }
};

// Exit statuses of the runner.
enum ExitStatus : int {
  kExitComplete = 0,
  kExitInputRefused = 2,
  kExitFileNotOpened = 3,
  kExitFloatingPoint = 4,
  kExitInOut = 5,
  kExitStudyIncomplete = 6,  // a sweep case failed, or the target lies outside the range
  kExitUsage = 64,
  kExitInternal = 70,  // an error the runner did not foresee, reported in one line
};

struct UsageError {
  std::string message;
};

// Parses the single-run options; `defaultSeparator` is the locale's. Returns the options or
// the usage error to report.
std::variant<SingleRunOptions, UsageError> ParseSingleRun(const std::vector<std::string>& args,
                                                          char defaultSeparator);

// The single run's help, which also names the runner's other commands.
std::string SingleRunHelp(const std::vector<std::string>& commands);

int ExitStatusFor(const run::RunResult& result);

}  // namespace orvane::cli
