#include "cli/TargetStudy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/NumberInput.h"
#include "cli/CaseRunner.h"
#include "cli/NumberText.h"
#include "cli/RunDiagnosis.h"
#include "solver/Inputs.h"
#include "solver/SolvePressure.h"

namespace orvane::cli {

namespace {

// A gap as the user would type it, so that a single run with this text repeats the case.
std::string GapText(double gap, const TargetOptions& options) {
  return ShortestText(gap, options.base.decimalSeparator);
}

// The significant digits that the search's relative tolerance justifies.
int JustifiedDigits(const TargetOptions& options) {
  const double digits = 1.0 + std::ceil(-std::log10(options.limits.relativeTolerance) - 1e-9);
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

double InChosenLength(double cm, const TargetOptions& options) {
  return static_cast<double>(cm * solver::LengthFromCm(options.base.inputs.unit));
}

std::string GapUnit(const TargetOptions& options) {
  return solver::UnitName(solver::kInputs[solver::kGapInput], options.base.inputs.unit);
}

// Why no gap of the range can run with the fixed inputs, found before the first run.
std::optional<std::string> FixedInputsFault(const TargetOptions& options) {
  auto fields = options.base.inputs.fields;
  fields[solver::kGapInput] = GapText(options.limits.from, options);
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if (!app::ParseNumber(fields[field], options.base.decimalSeparator)) {
      return "--" + std::string(solver::kInputs[field].name) + " '" + fields[field] +
             "' is not a number";
    }
  }
  solver::CalculationState state;
  state.UnitMm = options.base.UnitMm();
  app::Notifier silent;
  app::ReadInputData(state, fields, options.base.decimalSeparator, silent);
  if (!state.InputOk) return std::string(app::kInputNotProper);
  if (auto refusal = solver::RefusalReason(state)) return refusal;
  return InputFaultReason(state, state.UnitMm);
}

}  // namespace

TargetOutcome FindTargetGap(const TargetOptions& options, const StudyControl& control) {
  if (auto fault = FixedInputsFault(options)) return {std::move(fault), {}};
  app::WindowInputs inputs = options.base.inputs;
  int runs = 0;
  const auto hpAt = [&](double gap) {
    if (control.Stopping()) return Evaluation{std::nullopt, "interrupted"};
    inputs.fields[solver::kGapInput] = GapText(gap, options);
    const CaseSummary summary =
        RunCase(inputs, options.base.decimalSeparator, false, app::ResultFileUse::kSkip);
    control.Done(static_cast<std::size_t>(++runs));
    return summary.ok ? Evaluation{summary.Hp, ""} : Evaluation{std::nullopt, summary.status};
  };
  return {std::nullopt, SearchMinimumGap(hpAt, options.wantedHp, options.limits)};
}

std::string FoundGapText(const SearchResult& result, const TargetOptions& options) {
  const std::string unit = GapUnit(options);
  const char separator = options.base.decimalSeparator;
  const int digits = JustifiedDigits(options);
  return "H0 (" + unit + ") = " + Rounded(result.gap, digits, true, separator) + "\nHp (" + unit +
         ") = " + Rounded(InChosenLength(result.hp, options), digits, false, separator) +
         "\nruns = " + std::to_string(result.runs) + "\n";
}

std::string SearchFailureText(const SearchResult& result, const TargetOptions& options) {
  const std::string at = " at H0 = " + GapText(result.gap, options) + " " + GapUnit(options);
  const std::string hp =
      ShortestText(InChosenLength(result.hp, options), options.base.decimalSeparator);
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

}  // namespace orvane::cli
