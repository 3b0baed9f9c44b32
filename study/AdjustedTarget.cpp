#include "study/AdjustedTarget.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "report/NumberText.h"
#include "solver/Inputs.h"
#include "study/CaseRunner.h"
#include "study/SweepVariables.h"
#include "study/TargetCases.h"
#include "study/TargetDigits.h"

namespace orvane::study {

namespace {

using Ext = long double;

bool ByPressure(const TargetRequest& request) {
  return request.goal == TargetGoal::kPmaxBelow;
}

double GoalQuantity(const TargetRequest& request, const solver::ScalarResults& results) {
  return ByPressure(request) ? results.Pmax : results.Hp;
}

// Not negative exactly where the goal is met: Hp reaches the wanted one, Pmax stays at or under
// the limit.
double Margin(const TargetRequest& request, double quantity) {
  return ByPressure(request) ? static_cast<double>(Ext{request.pmaxLimit} - quantity)
                             : static_cast<double>(Ext{quantity} - request.wantedHp);
}

std::string InputName(const TargetRequest& request) {
  return std::string(VariableName(request.adjusted));
}

std::string InputUnit(const TargetRequest& request) {
  return VariableUnit(request.adjusted, request.base.inputs.unit);
}

std::string QuantityName(const TargetRequest& request) {
  return ByPressure(request) ? "Pmax" : "Hp";
}

std::string QuantityUnit(const TargetRequest& request) {
  return ByPressure(request) ? "Pa" : std::string(solver::LengthUnitName(request.base.inputs.unit));
}

// Why a case at either end of the range cannot run, found before any run; `failsRun` when the
// runs at both ends would fail, as every run of the range then may.
std::optional<FieldError> RangeFault(const TargetRequest& request, bool& failsRun) {
  failsRun = false;
  for (const double end : {request.limits.from, request.limits.to}) {
    if (auto fault = FixedInputsFault(request, end)) return fault;
  }
  auto atFrom = FixedInputsFailRun(request, request.limits.from);
  auto atTo = FixedInputsFailRun(request, request.limits.to);
  failsRun = atFrom.has_value() && atTo.has_value();
  return atFrom ? atFrom : atTo;
}

// The goal's quantity at values of the adjusted input, each case run once.
class Cases {
 public:
  Cases(const TargetRequest& request, const StudyControl& control)
      : request_(request), control_(control) {}

  Evaluation At(double value) {
    if (const auto known = known_.find(value); known != known_.end()) return known->second;
    if (control_.Stopping()) return {std::nullopt, "interrupted"};
    Evaluation evaluation;
    if (request_.converged) {
      const auto model = ModelAnswersAt(CaseAt(request_, value).inputs, request_);
      evaluation =
          model
              ? Evaluation{static_cast<double>(ByPressure(request_) ? model->pmax : model->hp), ""}
              : Evaluation{std::nullopt, "the model has no answer for these inputs"};
    } else {
      const CaseSummary summary = Run(value);
      evaluation = summary.ok ? Evaluation{GoalQuantity(request_, summary.results), ""}
                              : Evaluation{std::nullopt, summary.status};
    }
    control_.Done(static_cast<std::size_t>(++runs_));
    known_.emplace(value, evaluation);
    return evaluation;
  }

  CaseSummary Run(double value) {
    return RunStudyCase(CaseAt(request_, value), false, run::ResultFileUse::kSkip);
  }

  int Runs() const { return runs_; }

 private:
  const TargetRequest& request_;
  const StudyControl& control_;
  std::map<double, Evaluation> known_;
  int runs_ = 0;
};

SearchResult Failed(double value, const Evaluation& evaluation, int runs) {
  return {SearchEnd::kRunFailed, value, 0.0, runs, evaluation.error};
}

// Narrows the bracket between the range's ends, whose sides differ: over the values as they
// are when the goal is met above the boundary, mirrored when it is met below, so that the gap
// search's "smallest value that meets it" is the boundary on the meeting side either way.
SearchResult Narrow(const TargetRequest& request, const SearchLimits& range, Cases& cases,
                    bool metBelow) {
  const double mirror = metBelow ? -1.0 : 1.0;
  SearchLimits limits = range;
  if (metBelow) {
    limits.from = -range.to;
    limits.to = -range.from;
  }
  const HpAtGap marginAt = [&](double searched) {
    Evaluation evaluation = cases.At(mirror * searched);
    if (evaluation.hp) evaluation.hp = Margin(request, *evaluation.hp);
    return evaluation;
  };
  SearchResult result = SearchMinimumGap(marginAt, 0.0, limits);
  result.gap *= mirror;
  if (result.end == SearchEnd::kFound) result.hp = *cases.At(result.gap).hp;
  result.runs = cases.Runs();
  return result;
}

// A value of the range and the goal's quantity there.
struct RangeEnd {
  double value;
  Evaluation evaluation;
};

// Halvings of the distance between a failing and a running value: the running one ends within
// a millionth of the range of where runs start to fail.
constexpr int kEndHalvings = 24;

double Between(double a, double b) {
  // Geometric where both are positive: ranges of speeds or viscosities span decades.
  return a > 0.0 && b > 0.0 ? std::sqrt(a * b) : (a + b) / 2.0;
}

// The running value nearest `failing` on the way to `running`, found by halving.
RangeEnd NearestRunning(Cases& cases, double failing, RangeEnd running) {
  for (int i = 0; i < kEndHalvings; ++i) {
    const double middle = Between(failing, running.value);
    if (middle == failing || middle == running.value) break;
    Evaluation evaluation = cases.At(middle);
    if (evaluation.hp) {
      running = {middle, std::move(evaluation)};
    } else {
      failing = middle;
    }
  }
  return running;
}

// The range with its failing ends moved in to where runs succeed, so that a goal met between
// them is still found; empty when no value tried in it runs.
std::optional<std::pair<RangeEnd, RangeEnd>> RunningRange(Cases& cases, RangeEnd low,
                                                          RangeEnd high) {
  if (!low.evaluation.hp && !high.evaluation.hp) {
    const double middle = Between(low.value, high.value);
    RangeEnd inside{middle, cases.At(middle)};
    if (!inside.evaluation.hp) return std::nullopt;
    return std::pair{NearestRunning(cases, low.value, inside),
                     NearestRunning(cases, high.value, inside)};
  }
  if (!low.evaluation.hp) low = NearestRunning(cases, low.value, high);
  if (!high.evaluation.hp) high = NearestRunning(cases, high.value, low);
  return std::pair{low, high};
}

}  // namespace

TargetOutcome FindAdjustedTarget(const TargetRequest& request, const StudyControl& control) {
  TargetOutcome outcome;
  if (auto fault = RangeFault(request, outcome.faultFailsRun)) {
    outcome.inputFault = std::move(fault);
    return outcome;
  }
  Cases cases(request, control);
  SearchResult& result = outcome.result;
  const RangeEnd from{request.limits.from, cases.At(request.limits.from)};
  const RangeEnd to{request.limits.to, cases.At(request.limits.to)};
  const auto running = RunningRange(cases, from, to);
  if (!running) {
    result = Failed(request.limits.from, from.evaluation, cases.Runs());
    return outcome;
  }
  const auto& [lowEnd, highEnd] = *running;
  const double low = *lowEnd.evaluation.hp;
  const double high = *highEnd.evaluation.hp;
  const bool metLow = Margin(request, low) >= 0.0;
  const bool metHigh = Margin(request, high) >= 0.0;
  outcome.adjusted = {metLow, low, high};
  if (metLow == metHigh) {
    // A goal not met between the running ends may lie where runs fail: say why they do.
    if (!from.evaluation.hp) {
      result = Failed(from.value, from.evaluation, cases.Runs());
    } else if (!to.evaluation.hp) {
      result = Failed(to.value, to.evaluation, cases.Runs());
    } else {
      result = {metLow ? SearchEnd::kThickerAtSmallestGap : SearchEnd::kThinnerAtLargestGap,
                request.limits.from, low, cases.Runs(), ""};
    }
    return outcome;
  }
  SearchLimits range = request.limits;
  range.from = lowEnd.value;
  range.to = highEnd.value;
  result = Narrow(request, range, cases, metLow);
  if (result.end != SearchEnd::kFound || control.Stopping()) return outcome;
  // The case at the value found, for its warnings and, by the model, the file's own value.
  const CaseSummary found = cases.Run(result.gap);
  outcome.warnings = found.warnings;
  outcome.model = found.model;
  if (request.converged && found.ok) outcome.fileHp = GoalQuantity(request, found.results);
  return outcome;
}

double ShownQuantity(double internal, const TargetRequest& request) {
  if (ByPressure(request)) return internal;
  return static_cast<double>(internal * solver::LengthFromCm(request.base.inputs.unit));
}

AdjustedFigures AdjustedNumbers(const TargetOutcome& outcome, const TargetRequest& request) {
  const int digits = JustifiedDigits(request);
  const Rounding side = outcome.adjusted.metBelow ? Rounding::kDown : Rounding::kUp;
  return {InputName(request),
          InputUnit(request),
          Rounded(outcome.result.gap, digits, side, '.'),
          QuantityName(request),
          QuantityUnit(request),
          Rounded(ShownQuantity(outcome.result.hp, request), digits, Rounding::kNearest, '.')};
}

std::string AdjustedFoundText(const TargetOutcome& outcome, const TargetRequest& request) {
  const AdjustedFigures f = AdjustedNumbers(outcome, request);
  // The numbers take the decimal symbol; a unit such as "Pa.s" keeps its point.
  const auto local = [&](std::string number) {
    std::replace(number.begin(), number.end(), '.', request.base.decimalSeparator);
    return number;
  };
  const std::string value = local(f.value);
  std::string text = f.name + " (" + f.unit + ") = " + value + "\n" + f.quantityName + " (" +
                     f.quantityUnit + ") = " + local(f.quantity) + "\n";
  if (ByPressure(request)) {
    text += "Pmax stays below the limit for " + f.name +
            (outcome.adjusted.metBelow ? " <= " : " >= ") + value + "\n";
  }
  if (outcome.fileHp) {
    const double found = outcome.result.hp;
    const double error = static_cast<double>((Ext{*outcome.fileHp} - found) / found);
    const char separator = request.base.decimalSeparator;
    text += "file " + f.quantityName + " (" + f.quantityUnit + ") = " +
            Rounded(ShownQuantity(*outcome.fileHp, request), 6, Rounding::kNearest, separator) +
            ", error " + Rounded(error * 100.0, 3, Rounding::kNearest, separator) + " %\n";
  }
  return text + "runs = " + std::to_string(outcome.result.runs) + "\n";
}

std::string AdjustedFailureText(const TargetOutcome& outcome, const TargetRequest& request,
                                int digits) {
  const SearchResult& result = outcome.result;
  const char separator = request.base.decimalSeparator;
  // A number without dimension goes without its "-".
  const std::string unit = InputUnit(request) == "-" ? "" : " " + InputUnit(request);
  const auto at = [&](double value) {
    return " at " + InputName(request) + " = " + ValueText(value, request) + unit;
  };
  const auto quantity = [&](double internal) {
    const double shown = ShownQuantity(internal, request);
    return digits == 0 ? report::ShortestText(shown, separator)
                       : Rounded(shown, digits, Rounding::kNearest, separator);
  };
  if (result.end == SearchEnd::kRunFailed)
    return "the run" + at(result.gap) + " failed: " + result.error;
  const std::string ends = QuantityName(request) + " = " + quantity(outcome.adjusted.atFrom) +
                           (ByPressure(request) ? " Pa" : "") + at(request.limits.from) + " and " +
                           quantity(outcome.adjusted.atTo) + (ByPressure(request) ? " Pa" : "") +
                           at(request.limits.to);
  // Only the ends were run: between them a quantity that is not monotone (Hp in a radius) may
  // still cross the goal, so nothing is said of the values between.
  const bool metAtBoth = result.end == SearchEnd::kThickerAtSmallestGap;
  if (ByPressure(request)) {
    return std::string(metAtBoth ? "Pmax stays below the limit at both ends of the range: "
                                 : "Pmax exceeds the limit at both ends of the range: ") +
           ends;
  }
  return std::string(metAtBoth ? "the wanted Hp is exceeded at both ends of the range: "
                               : "the wanted Hp is not reached at either end of the range: ") +
         ends;
}

}  // namespace orvane::study
