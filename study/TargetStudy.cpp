#include "study/TargetStudy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "report/NumberText.h"
#include "run/NumberInput.h"
#include "solver/Inputs.h"
#include "solver/SolvePressure.h"
#include "study/AdjustedTarget.h"
#include "study/CaseRunner.h"
#include "study/ModelDeviation.h"
#include "study/RunDiagnosis.h"
#include "study/SweepVariables.h"
#include "study/TargetCases.h"
#include "study/TargetDigits.h"

namespace orvane::study {

namespace {

using Ext = long double;

std::string GapText(double gap, const TargetRequest& request) {
  return ValueText(gap, request);
}

double InChosenLength(double cm, const TargetRequest& request) {
  return static_cast<double>(cm * solver::LengthFromCm(request.base.inputs.unit));
}

std::string GapUnit(const TargetRequest& request) {
  return solver::UnitName(solver::kInputs[solver::kGapInput], request.base.inputs.unit);
}

// Hp of the model without the grid at the inputs' gap, or why it has none.
Evaluation ModelHp(const run::WindowInputs& inputs, const TargetRequest& request) {
  const auto model = ModelAnswersAt(inputs, request);
  if (!model) return {std::nullopt, "the model has no answer for these inputs"};
  return {static_cast<double>(model->hp), ""};
}

}  // namespace

TargetOutcome FindTargetGap(const TargetRequest& request, const StudyControl& control) {
  if (!request.ByGap()) return FindAdjustedTarget(request, control);
  if (auto fault = FixedInputsFault(request, request.limits.from)) {
    return {std::move(fault), false, {}, {}, {}, {}, {}};
  }
  // Judged at the largest gap: a gap that vanishes there vanishes throughout the range, while
  // one that vanishes only at the small end leaves the search gaps to run.
  if (auto fault = FixedInputsFailRun(request, request.limits.to)) {
    return {std::move(fault), true, {}, {}, {}, {}, {}};
  }
  run::WindowInputs inputs = request.base.inputs;
  int runs = 0;
  const auto runAt = [&](double gap) {
    inputs.fields[solver::kGapInput] = GapText(gap, request);
    return RunStudyCase({inputs, request.base.decimalSeparator, request.base.model}, false,
                        run::ResultFileUse::kSkip);
  };
  const auto hpAt = [&](double gap) {
    if (control.Stopping()) return Evaluation{std::nullopt, "interrupted"};
    Evaluation evaluation;
    if (request.converged) {
      inputs.fields[solver::kGapInput] = GapText(gap, request);
      evaluation = ModelHp(inputs, request);
    } else {
      const CaseSummary summary = runAt(gap);
      evaluation = summary.ok ? Evaluation{summary.results.Hp, ""}
                              : Evaluation{std::nullopt, summary.status};
    }
    control.Done(static_cast<std::size_t>(++runs));
    return evaluation;
  };
  TargetOutcome outcome;
  outcome.result = SearchMinimumGap(hpAt, request.wantedHp, request.limits);
  if (outcome.result.end != SearchEnd::kFound || control.Stopping()) return outcome;
  // The case at the gap found, for its warnings (a grid too coarse for the nip) and, when the
  // search went by the model, the file's own Hp there.
  const CaseSummary found = runAt(outcome.result.gap);
  outcome.warnings = found.warnings;
  outcome.model = found.model;
  if (request.converged && found.ok) outcome.fileHp = found.results.Hp;
  return outcome;
}

FoundGapFigures FoundGapNumbers(const SearchResult& result, const TargetRequest& request) {
  const int digits = JustifiedDigits(request);
  return {GapUnit(request), Rounded(result.gap, digits, Rounding::kUp, '.'),
          Rounded(InChosenLength(result.hp, request), digits, Rounding::kNearest, '.')};
}

std::string FoundGapText(const TargetOutcome& outcome, const TargetRequest& request) {
  if (!request.ByGap()) return AdjustedFoundText(outcome, request);
  const SearchResult& result = outcome.result;
  const auto figures = FoundGapNumbers(result, request);
  std::string text = "H0 (" + figures.unit + ") = " + figures.gap + "\nHp (" + figures.unit +
                     ") = " + figures.hp + "\n";
  if (outcome.fileHp) {
    const double error = static_cast<double>((Ext{*outcome.fileHp} - result.hp) / result.hp);
    text += "file Hp (" + figures.unit +
            ") = " + Rounded(InChosenLength(*outcome.fileHp, request), 6, Rounding::kNearest, '.') +
            ", error " + Rounded(error * 100.0, 3, Rounding::kNearest, '.') + " %\n";
  }
  text += "runs = " + std::to_string(result.runs) + "\n";
  std::replace(text.begin(), text.end(), '.', request.base.decimalSeparator);
  return text;
}

std::string SearchFailureText(const TargetOutcome& outcome, const TargetRequest& request,
                              int digits) {
  if (!request.ByGap()) return AdjustedFailureText(outcome, request, digits);
  const SearchResult& result = outcome.result;
  const std::string at = " at H0 = " + GapText(result.gap, request) + " " + GapUnit(request);
  const double shown = InChosenLength(result.hp, request);
  const char separator = request.base.decimalSeparator;
  const std::string hp = digits == 0 ? report::ShortestText(shown, separator)
                                     : Rounded(shown, digits, Rounding::kNearest, separator);
  switch (result.end) {
    case SearchEnd::kThickerAtSmallestGap:
      return "the wanted Hp is exceeded already: Hp = " + hp + at;
    case SearchEnd::kThinnerAtLargestGap:
      return "the wanted Hp cannot be reached: Hp = " + hp + at;
    case SearchEnd::kFound:
    case SearchEnd::kRunFailed:
      break;
  }
  return "the run" + at + " failed: " + result.error;
}

}  // namespace orvane::study

namespace orvane::study {

std::string NoRunLead(const TargetRequest& request) {
  if (request.adjusted == solver::kGapInput) return "no gap can run with these inputs: ";
  return "the range of " + std::string(VariableName(request.adjusted)) +
         " cannot run with these inputs: ";
}

}  // namespace orvane::study
