#include "explorer/TargetRequest.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "explorer/FieldCaptions.h"
#include "explorer/SweepVariableWords.h"
#include "report/NumberText.h"
#include "run/NumberInput.h"
#include "solver/Inputs.h"
#include "study/SweepVariables.h"
#include "study/TargetDigits.h"

namespace orvane::explorer {

namespace {

constexpr double kUnread = std::numeric_limits<double>::quiet_NaN();

// A typed length, or one the request's check refuses: the study words every refusal alike.
long double Typed(const std::string& text, char separator) {
  return run::ParseNumber(text, separator).value_or(kUnread);
}

double Length(const std::string& text, char separator, double empty) {
  if (text.empty()) return empty;
  const long double value = Typed(text, separator);
  return std::isinf(static_cast<double>(value)) ? kUnread : static_cast<double>(value);
}

// A default end of a range, which the other inputs may have narrowed to any double: the digits
// a user would type.
std::string ShownValue(double value, char separator) {
  constexpr int kDigits = 6;
  return study::Rounded(value, kDigits, study::Rounding::kNearest, separator);
}

// A sentence of the view: the study's words, which start in lower case.
TargetAnswer Failure(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return {true, text};
}

bool NamePart(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// The study's words name an option as the command line does ("sigma"); the window names it by
// the Model group's symbol. Only whole words are renamed, so that "n" leaves "and" alone.
std::string WindowNamed(std::string text, std::size_t variable) {
  if (!study::IsModelOption(variable)) return text;
  const std::string name(study::VariableName(variable));
  const std::string symbol = AdjustedName(variable);
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
    const std::size_t end = at + name.size();
    const bool whole =
        (at == 0 || !NamePart(text[at - 1])) && (end == text.size() || !NamePart(text[end]));
    if (!whole) {
      at = end;
      continue;
    }
    text.replace(at, name.size(), symbol);
    at += symbol.size();
  }
  return text;
}

}  // namespace

std::string AdjustedName(std::size_t variable) {
  return study::IsModelOption(variable) ? VariableSymbol(variable)
                                        : std::string(study::VariableName(variable));
}

std::variant<study::TargetRequest, std::string> TargetFor(const TargetAsked& asked,
                                                          const run::WindowInputs& base,
                                                          char decimalSeparator,
                                                          const ModelTexts& model) {
  const auto options = StudyModelOptions(model, base.unit, decimalSeparator, {asked.adjust});
  if (const auto* problem = std::get_if<std::string>(&options)) return *problem;
  const auto modelTexts = TakenTexts(model);
  const bool pressure = asked.goal == study::TargetGoal::kPmaxBelow;
  if (asked.hp.empty()) return std::string(pressure ? "Type the Pmax limit" : "Type the wanted Hp");
  study::TargetRequest request;
  request.base = {base, decimalSeparator, std::get<solver::ModelOptions>(options)};
  request.goal = asked.goal;
  request.adjusted = study::VariableIndex(asked.adjust).value_or(study::kVariableCount);
  request.converged = asked.converged;
  const long double goal = Typed(asked.hp, decimalSeparator);
  const bool unread = std::isinf(static_cast<double>(goal));
  if (pressure) {
    request.pmaxLimit = unread ? kUnread : static_cast<double>(goal);
  } else {
    request.wantedHp = unread ? kUnread : study::WantedHpInCm(goal, base.unit);
  }
  if (request.adjusted >= study::kVariableCount) {
    return ViewSentence({"adjust", " must name an input or a model option", ""});
  }
  if (auto off = VariableOff(request.adjusted, modelTexts, "adjust")) return *off;
  if (study::IsModelOption(request.adjusted)) {
    // The adjusted option is no fixed one, as the command line has it: each run sets its own.
    request.base.model.*solver::kModelInputs[study::ModelRow(request.adjusted)].field =
        std::nullopt;
  }
  request.limits = study::DefaultLimits(request.base, request.adjusted);
  request.limits.from = Length(asked.from, decimalSeparator, request.limits.from);
  request.limits.to = Length(asked.to, decimalSeparator, request.limits.to);
  if (!asked.tolerance.empty()) {
    request.limits.relativeTolerance =
        report::ReadProgramNumber(asked.tolerance, decimalSeparator).value_or(kUnread);
  }
  if (const auto error = study::CheckTarget(request)) {
    return WindowNamed(ViewSentence(*error), request.adjusted);
  }
  return request;
}

TargetAsked TargetDefaults(const TargetAsked& asked, const run::WindowInputs& base,
                           char decimalSeparator) {
  const std::size_t input = study::VariableIndex(asked.adjust).value_or(solver::kGapInput);
  const study::SearchLimits limits = study::DefaultLimits({base, decimalSeparator}, input);
  TargetAsked defaults = asked;
  defaults.hp.clear();
  defaults.from = ShownValue(limits.from, decimalSeparator);
  defaults.to = ShownValue(limits.to, decimalSeparator);
  defaults.tolerance = report::ShortestText(limits.relativeTolerance, '.');
  return defaults;
}

namespace {

TargetAnswer StudyAnswer(const study::TargetOutcome& outcome, const study::TargetRequest& request) {
  if (outcome.inputFault) {
    return Failure(study::NoRunLead(request) + ViewWords(*outcome.inputFault));
  }
  // The window shows a thickness or pressure reached to the digits the search justifies.
  const std::string why =
      study::SearchFailureText(outcome, request, study::JustifiedDigits(request));
  const bool byGap = request.ByGap();
  switch (outcome.result.end) {
    case study::SearchEnd::kFound:
      return {false, study::FoundGapText(outcome, request) +
                         (outcome.warnings.empty() ? "" : "Warning: " + outcome.warnings + "\n")};
    case study::SearchEnd::kThickerAtSmallestGap:
      return Failure(why +
                     (byGap ? "; lower the smallest gap" : "; widen or narrow the range searched"));
    case study::SearchEnd::kThinnerAtLargestGap:
      return Failure(why +
                     (byGap ? "; raise the largest gap" : "; widen or narrow the range searched"));
    case study::SearchEnd::kRunFailed:
      break;
  }
  return Failure(why);
}

}  // namespace

TargetAnswer DescribeTarget(const study::TargetOutcome& outcome,
                            const study::TargetRequest& request) {
  TargetAnswer answer = StudyAnswer(outcome, request);
  answer.text = WindowNamed(std::move(answer.text), request.adjusted);
  return answer;
}

}  // namespace orvane::explorer
