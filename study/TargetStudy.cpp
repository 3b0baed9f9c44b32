#include "study/TargetStudy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "report/NumberText.h"
#include "run/NumberInput.h"
#include "solver/Inputs.h"
#include "solver/SolvePressure.h"
#include "study/CaseRunner.h"
#include "study/ModelDeviation.h"
#include "study/RunDiagnosis.h"

namespace orvane::study {

namespace {

using Ext = long double;

// A gap as the user would type it, so that a single run with this text repeats the case.
std::string GapText(double gap, const TargetRequest& request) {
  return report::ShortestText(gap, request.base.decimalSeparator);
}

// The significant digits that the search's relative tolerance justifies.
int JustifiedDigits(const TargetRequest& request) {
  const double digits = 1.0 + std::ceil(-std::log10(request.limits.relativeTolerance) - 1e-9);
  return static_cast<int>(std::clamp(digits, 1.0, 17.0));
}

// `value` to `digits` significant digits, rounded up when `up` (a gap so rounded still gives
// at least the wanted thickness), with the decimal symbol.
std::string Rounded(double value, int digits, bool up, char separator) {
  long double shown = value;
  if (up && value > 0.0) {
    const long double scale =
        std::pow(10.0L, static_cast<long double>(digits - 1) - std::floor(std::log10(value)));
    shown = std::ceil(value * scale - 1e-6L) / scale;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lg", digits, shown);
  std::string result(text);
  std::replace(result.begin(), result.end(), '.', separator);
  return result;
}

double InChosenLength(double cm, const TargetRequest& request) {
  return static_cast<double>(cm * solver::LengthFromCm(request.base.inputs.unit));
}

std::string GapUnit(const TargetRequest& request) {
  return solver::UnitName(solver::kInputs[solver::kGapInput], request.base.inputs.unit);
}

// Why no gap of the range can run with the fixed inputs, found before the first run.
std::optional<FieldError> FixedInputsFault(const TargetRequest& request) {
  auto fields = request.base.inputs.fields;
  fields[solver::kGapInput] = GapText(request.limits.from, request);
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if (!run::ParseNumber(fields[field], request.base.decimalSeparator)) {
      return FieldError{std::string(solver::kInputs[field].name),
                        " '" + fields[field] + "' is not a number", ""};
    }
  }
  solver::CalculationState state;
  state.UnitMm = request.base.UnitMm();
  run::Notifier silent;
  run::ReadInputData(state, fields, request.base.decimalSeparator, silent);
  if (!state.InputOk) return FieldError{"", run::kInputNotProper, ""};
  if (auto refusal = solver::RefusalReason(state)) return FieldError{"", *refusal, ""};
  return std::nullopt;
}

// Why every run of the range would fail with the fixed inputs, as a run that fails says it.
// Judged at the largest gap: a gap that vanishes there vanishes throughout the range, while one
// that vanishes only at the small end leaves the search gaps to run.
std::optional<FieldError> FixedInputsFailRun(const TargetRequest& request) {
  auto fields = request.base.inputs.fields;
  fields[solver::kGapInput] = GapText(request.limits.to, request);
  solver::CalculationState state;
  state.UnitMm = request.base.UnitMm();
  run::Notifier silent;
  run::ReadInputData(state, fields, request.base.decimalSeparator, silent);
  if (auto fault = InputFaultReason(state, state.UnitMm)) return FieldError{"", *fault, ""};
  return std::nullopt;
}

}  // namespace

namespace {

// Hp of the model without the grid at the inputs' gap, or why it has none.
Evaluation ModelHp(const run::WindowInputs& inputs, const TargetRequest& request) {
  solver::CalculationState state;
  state.UnitMm = request.base.UnitMm();
  run::Notifier silent;
  run::ReadInputData(state, inputs.fields, request.base.decimalSeparator, silent);
  const auto model = state.InputOk ? ContinuousAnswers(state) : std::nullopt;
  if (!model) return {std::nullopt, "the model has no answer for these inputs"};
  return {static_cast<double>(model->hp), ""};
}

}  // namespace

TargetOutcome FindTargetGap(const TargetRequest& request, const StudyControl& control) {
  if (auto fault = FixedInputsFault(request)) return {std::move(fault), false, {}, {}, {}};
  if (auto fault = FixedInputsFailRun(request)) return {std::move(fault), true, {}, {}, {}};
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
  if (request.converged && found.ok) outcome.fileHp = found.results.Hp;
  return outcome;
}

FoundGapFigures FoundGapNumbers(const SearchResult& result, const TargetRequest& request) {
  const int digits = JustifiedDigits(request);
  return {GapUnit(request), Rounded(result.gap, digits, true, '.'),
          Rounded(InChosenLength(result.hp, request), digits, false, '.')};
}

std::string FoundGapText(const TargetOutcome& outcome, const TargetRequest& request) {
  const SearchResult& result = outcome.result;
  const auto figures = FoundGapNumbers(result, request);
  std::string text = "H0 (" + figures.unit + ") = " + figures.gap + "\nHp (" + figures.unit +
                     ") = " + figures.hp + "\n";
  if (outcome.fileHp) {
    const double error = static_cast<double>((Ext{*outcome.fileHp} - result.hp) / result.hp);
    text += "file Hp (" + figures.unit +
            ") = " + Rounded(InChosenLength(*outcome.fileHp, request), 6, false, '.') + ", error " +
            Rounded(error * 100.0, 3, false, '.') + " %\n";
  }
  text += "runs = " + std::to_string(result.runs) + "\n";
  std::replace(text.begin(), text.end(), '.', request.base.decimalSeparator);
  return text;
}

std::string SearchFailureText(const SearchResult& result, const TargetRequest& request) {
  const std::string at = " at H0 = " + GapText(result.gap, request) + " " + GapUnit(request);
  const std::string hp =
      report::ShortestText(InChosenLength(result.hp, request), request.base.decimalSeparator);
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
