#include "explorer/InputMarks.h"

#include "explorer/ModelInputs.h"
#include "explorer/TypedNumber.h"
#include "run/NumberInput.h"

namespace orvane::explorer {

std::optional<std::string> TypingProblem(const std::string& text, char sep) {
  const TypedCheck check = CheckTyped(text, sep);
  switch (check.state) {
    case TypedState::kNumber:
      return std::nullopt;
    case TypedState::kUnfinished:
      return std::string("the number is not finished");
    case TypedState::kNotANumber:
      break;
  }
  return check.hint.empty() ? "not a number" : "not a number: " + check.hint;
}

namespace {

bool SameValue(const std::string& a, const std::string& b, char sep) {
  const auto x = run::ParseNumber(a, sep);
  const auto y = run::ParseNumber(b, sep);
  return x && y ? *x == *y : a == b;
}

}  // namespace

std::string DifferingInputs(const run::WindowInputs& shown,
                            const std::array<std::string, kInputCount>& typed, solver::Unit unit,
                            char sep) {
  std::string words;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (shown.unit == unit && SameValue(shown.fields[i], typed[i], sep)) continue;
    if (!words.empty()) words += ", ";
    words += InputSymbol(i) + " = " + shown.fields[i] + " " + InputUnit(i, shown.unit);
  }
  return words;
}

std::string InputsAndOptions(const std::string& inputs, const std::string& options) {
  if (options.empty()) return inputs;
  return inputs.empty() ? options : inputs + "; " + options;
}

InputMarks MarkInputs(const std::array<std::string, kInputCount>& typed, solver::Unit unit,
                      char sep, const CaseResult* latest, const run::WindowInputs* shown,
                      const solver::ModelOptions& shownModel) {
  InputMarks marks;
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    marks.problems[i] = TypingProblem(typed[i], sep);
    if (marks.problems[i] && !first) first = i;
  }
  const bool failed = latest != nullptr && !latest->ok;
  if (failed && latest->field && !marks.problems[*latest->field]) {
    marks.problems[*latest->field] = latest->cause.empty() ? latest->error : latest->cause;
    if (!first) first = latest->field;
  }
  if (shown == nullptr || (!first && !failed)) return marks;
  // The options too, so that the case is told from one that differs in them alone.
  const std::string differing = InputsAndOptions(DifferingInputs(*shown, typed, unit, sep),
                                                 ModelOptionWords(shownModel, shown->unit, sep));
  marks.chartNote = "Last good case" + (differing.empty() ? "" : ": " + differing);
  std::string why;
  if (first) {
    why = std::string(kSliderRows[*first].title) + ": " + *marks.problems[*first];
  } else {
    why = "the inputs fail: " + latest->error + (latest->cause.empty() ? "" : ": " + latest->cause);
  }
  marks.banner = "The charts show the last good case" +
                 (differing.empty() ? "" : " (" + differing + ")") + ". " + why + ".";
  return marks;
}

}  // namespace orvane::explorer
