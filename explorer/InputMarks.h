#pragma once

#include <array>
#include <optional>
#include <string>

#include "explorer/ExplorerInputs.h"
#include "explorer/ExplorerRun.h"
#include "run/RunSequence.h"

namespace orvane::explorer {

// What the window says about the inputs it shows against the case it draws: each field's
// problem in words (an unfinished number, text that is no number, the cause of the failed
// case), and, when the charts are not the case of the fields, whose case they are.
struct InputMarks {
  std::array<std::optional<std::string>, kInputCount> problems;
  std::string chartNote;  // "Last good case: L = 1 mm", under each chart title; empty when current
  std::string banner;     // the same with the first problem, above the charts; empty when current
};

// A field's text in words when it is not a number to run: unfinished, or no number at all.
std::optional<std::string> TypingProblem(const std::string& text, char sep);

// `typed` are the fields' texts as they stand, `latest` the newest finished case, `shown` the
// inputs of the case the charts draw and `shownModel` the options it ran with, which the note
// names after the inputs: "Last good case: L = 1 mm; n = 0.5".
InputMarks MarkInputs(const std::array<std::string, kInputCount>& typed, solver::Unit unit,
                      char sep, const CaseResult* latest, const run::WindowInputs* shown,
                      const solver::ModelOptions& shownModel);

// "L = 1 mm, H0 = 0.1 mm; n = 0.5": `inputs` (differing inputs' words) and `options` (the
// model options' words), each left out when empty.
std::string InputsAndOptions(const std::string& inputs, const std::string& options);

// "L = 1 mm, H0 = 0.1 mm": the inputs of `shown` whose values differ from `typed`.
std::string DifferingInputs(const run::WindowInputs& shown,
                            const std::array<std::string, kInputCount>& typed, solver::Unit unit,
                            char sep);

}  // namespace orvane::explorer
