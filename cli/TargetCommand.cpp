#include "cli/TargetCommand.h"

#include <cmath>
#include <cstdio>

#include "app/DecimalSeparator.h"
#include "app/NumberInput.h"
#include "cli/CaseRunner.h"
#include "cli/Interruption.h"
#include "cli/NumberText.h"
#include "cli/RunDiagnosis.h"
#include "cli/StudyCommand.h"
#include "cli/TargetOptions.h"
#include "solver/Inputs.h"
#include "solver/SolvePressure.h"

namespace orvane::cli {

namespace {

int Fail(std::ostream& err, const std::string& message, int status) {
  return StudyFailure(err, message, status);
}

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

int Report(const SearchResult& result, const TargetOptions& options, std::ostream& out,
           std::ostream& err) {
  const std::string unit =
      solver::UnitName(solver::kInputs[solver::kGapInput], options.base.inputs.unit);
  const char separator = options.base.decimalSeparator;
  const std::string at = " at H0 = " + GapText(result.gap, options) + " " + unit;
  const std::string hp = ShortestText(InChosenLength(result.hp, options), separator);
  const int digits = JustifiedDigits(options);
  switch (result.end) {
    case SearchEnd::kFound:
      out << "H0 (" << unit << ") = " << Rounded(result.gap, digits, true, separator) << '\n'
          << "Hp (" << unit
          << ") = " << Rounded(InChosenLength(result.hp, options), digits, false, separator) << '\n'
          << "runs = " << result.runs << '\n';
      return kExitComplete;
    case SearchEnd::kThickerAtSmallestGap:
      return Fail(err, "the wanted Hp is exceeded already: Hp = " + hp + at + "; lower --H0-from",
                  kExitStudyIncomplete);
    case SearchEnd::kThinnerAtLargestGap:
      return Fail(err, "the wanted Hp cannot be reached: Hp = " + hp + at + "; raise --H0-to",
                  kExitStudyIncomplete);
    case SearchEnd::kRunFailed:
      break;
  }
  return Fail(err, "the run" + at + " failed: " + result.error, kExitFloatingPoint);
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

// The search keeps no result file, so its runs write none.
int SearchGap(const TargetOptions& options, std::ostream& out, std::ostream& err) {
  if (const auto fault = FixedInputsFault(options)) {
    return Fail(err, "no gap can run with these inputs: " + *fault, kExitInputRefused);
  }
  app::WindowInputs inputs = options.base.inputs;
  const auto hpAt = [&](double gap) {
    if (InterruptingSignal() != 0) return Evaluation{std::nullopt, "interrupted"};
    inputs.fields[solver::kGapInput] = GapText(gap, options);
    const CaseSummary summary =
        RunCase(inputs, options.base.decimalSeparator, false, app::ResultFileUse::kSkip);
    return summary.ok ? Evaluation{summary.Hp, ""} : Evaluation{std::nullopt, summary.status};
  };
  const SearchResult result = SearchMinimumGap(hpAt, options.wantedHp, options.limits);
  if (InterruptingSignal() != 0) return InterruptedStatus();
  return Report(result, options, out, err);
}

}  // namespace

int RunTargetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunStudy("target", ParseTarget(args, app::UserDecimalSeparator()), TargetHelp(), out, err,
                  [&](const TargetOptions& options) { return SearchGap(options, out, err); });
}

}  // namespace orvane::cli
