#include "study/TargetRequest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "run/NumberInput.h"
#include "solver/Inputs.h"
#include "study/SweepVariables.h"

namespace orvane::study {

namespace {

using Ext = long double;

constexpr double kDefaultFromMm = 0.001;
constexpr double kDefaultToMm = 10.0;
constexpr double kDefaultFromCm = 0.0001;
constexpr double kDefaultToCm = 1.0;

bool Positive(double value) {
  return value > 0.0 && std::isfinite(value);
}

// The model options' ranges, in their units as typed in millimetres: the flow index the model
// accepts, and a surface tension, cover modulus and thickness from far below to far above
// any coating's.
constexpr solver::ValueRange kOptionRangesMm[] = {
    {solver::kMinFlowIndex, solver::kMaxFlowIndex},  // n
    {0.1, 1000.0},                                   // sigma, mN/m
    {0.01, 10000.0},                                 // cover modulus, MPa
    {0.01, 1000.0},                                  // cover thickness
};
static_assert(std::size(kOptionRangesMm) == solver::kModelInputs.size(),
              "a default range for each model option");

// A bead must stay narrower than both radii, and a radius wider than the bead, with a grid
// cell to spare.
constexpr double kBeadMargin = 0.99;
constexpr double kRadiusMarginCm = 0.002;

// A bound the other inputs set, to three significant digits, rounded into the range it bounds
// (`up` for a lower bound) so that it still keeps the case runnable and reads as typed.
double RoundedInto(double value, bool up) {
  if (!(value > 0.0) || !std::isfinite(value)) return value;
  const long double scale = std::pow(10.0L, 2.0L - std::floor(std::log10(Ext{value})));
  const long double scaled = value * scale;
  return static_cast<double>((up ? std::ceil(scaled) : std::floor(scaled)) / scale);
}

// An input of the base case in the chosen unit; empty when it is not a number.
std::optional<double> BaseValue(const run::RunRequest& base, std::size_t input) {
  const auto value = run::ParseNumber(base.inputs.fields[input], base.decimalSeparator);
  if (!value || !std::isfinite(static_cast<double>(*value))) return std::nullopt;
  return static_cast<double>(*value);
}

// Whether an input of this kind changes the pressure's scale and nothing else: the gap's shape,
// and with it Hp, is the lengths' alone.
bool ScalesPressureOnly(solver::Dimension dimension) {
  switch (dimension) {
    case solver::Dimension::kSpeed:
    case solver::Dimension::kViscosity:
      return true;
    case solver::Dimension::kLength:
      return false;
  }
  return false;
}

// Why model option `row` takes no part in a run with the other options of `model`: a cover
// needs its modulus and its thickness.
std::optional<std::string> InactiveOption(std::size_t row, const solver::ModelOptions& model) {
  const auto modulus = solver::ModelInputIndex("cover-modulus");
  const auto thickness = solver::ModelInputIndex("cover-thickness");
  if (row == modulus && !model.coverThickness) {
    return std::string("without a cover thickness the cover modulus takes no part in the run");
  }
  if (row == thickness && !model.coverModulus) {
    return std::string("without a cover modulus the cover thickness takes no part in the run");
  }
  return std::nullopt;
}

// The range of model option `option` (a row of solver::kModelInputs) when none is asked for.
SearchLimits OptionLimits(std::size_t option, solver::Unit unit) {
  const solver::ModelInputRow& row = solver::kModelInputs[option];
  const long double scale = unit == solver::Unit::kCm && row.followsUnit ? solver::kCmPerMm : 1.0L;
  SearchLimits limits;
  limits.from = static_cast<double>(kOptionRangesMm[option].from * scale);
  limits.to = static_cast<double>(kOptionRangesMm[option].to * scale);
  limits.relativeTolerance = kDefaultTolerance;
  return limits;
}

}  // namespace

SearchLimits DefaultSearchLimits(solver::Unit unit) {
  SearchLimits limits;
  const bool mm = unit == solver::Unit::kMm;
  limits.from = mm ? kDefaultFromMm : kDefaultFromCm;
  limits.to = mm ? kDefaultToMm : kDefaultToCm;
  limits.relativeTolerance = kDefaultTolerance;
  return limits;
}

SearchLimits DefaultLimits(const run::RunRequest& base, std::size_t input) {
  const solver::Unit unit = base.inputs.unit;
  if (input == solver::kGapInput) return DefaultSearchLimits(unit);
  if (IsModelOption(input)) return OptionLimits(ModelRow(input), unit);
  const bool inCm =
      unit == solver::Unit::kCm && solver::FollowsUnit(solver::kInputs[input].dimension);
  const long double scale = inCm ? solver::kCmPerMm : 1.0L;
  SearchLimits limits;
  limits.from = static_cast<double>(solver::kInputs[input].searchMm.from * scale);
  limits.to = static_cast<double>(solver::kInputs[input].searchMm.to * scale);
  limits.relativeTolerance = kDefaultTolerance;
  if (input == solver::kBeadInput) {
    const auto r1 = BaseValue(base, solver::kRollRadiusInput);
    const auto r2 = BaseValue(base, solver::kRodRadiusInput);
    if (r1 && r2) {
      const double narrowest = std::min(std::fabs(*r1), std::fabs(*r2));
      limits.to = std::min(limits.to, RoundedInto(kBeadMargin * narrowest, false));
    }
  } else if (solver::kInputs[input].dimension == solver::Dimension::kLength) {
    if (const auto bead = BaseValue(base, solver::kBeadInput)) {
      const double spare = static_cast<double>(kRadiusMarginCm * solver::LengthFromCm(unit));
      limits.from =
          std::max(limits.from, RoundedInto(std::fabs(*bead) / kBeadMargin + spare, true));
    }
  }
  return limits;
}

std::optional<std::string> GoalIndependence(TargetGoal goal, std::size_t input,
                                            const solver::ModelOptions& model) {
  if (IsModelOption(input)) return InactiveOption(ModelRow(input), model);
  // Speed and viscosity only scale the pressure, for a power-law liquid too; the meniscus's
  // capillary pull and a cover's give are pressures of their own scale, which they then meet.
  const bool scalesPressureOnly = ScalesPressureOnly(solver::kInputs[input].dimension);
  const bool ownPressureScale = model.surfaceTension.has_value() ||
                                model.coverModulus.has_value() || model.coverThickness.has_value();
  if (goal == TargetGoal::kHp && scalesPressureOnly && !ownPressureScale) {
    return std::string(
        "without a surface tension or a roll cover, Hp depends on neither the film speed nor "
        "the viscosity");
  }
  return std::nullopt;
}

std::string RangeField(const TargetRequest& request, bool upper) {
  if (request.adjusted == solver::kGapInput) return upper ? "to" : "from";
  return upper ? "range-to" : "range-from";
}

double WantedHpInCm(long double typed, solver::Unit unit) {
  return static_cast<double>(typed * solver::ToInternal(unit, solver::Dimension::kLength));
}

std::optional<FieldError> CheckTarget(const TargetRequest& request) {
  const SearchLimits& limits = request.limits;
  const std::string from = RangeField(request, false);
  const std::string to = RangeField(request, true);
  if (request.adjusted >= kVariableCount) {
    return FieldError{"adjust", " must name an input or a model option", ""};
  }
  const bool option = IsModelOption(request.adjusted);
  if (option && request.base.model.*solver::kModelInputs[ModelRow(request.adjusted)].field) {
    return FieldError{
        "adjust",
        " " + std::string(VariableName(request.adjusted)) + " is fixed by its own option as well",
        ""};
  }
  if (request.goal == TargetGoal::kHp && !Positive(request.wantedHp)) {
    return FieldError{"hp", " must be a positive number", ""};
  }
  if (request.goal == TargetGoal::kPmaxBelow && !Positive(request.pmaxLimit)) {
    return FieldError{"pmax-below", " must be a positive number", ""};
  }
  if (!Positive(limits.from)) return FieldError{from, " must be a positive number", ""};
  if (!Positive(limits.to)) return FieldError{to, " must be a positive number", ""};
  if (!(limits.relativeTolerance > 0.0 && limits.relativeTolerance < 1.0)) {
    return FieldError{"tolerance", " must be a number between 0 and 1, such as 1e-9", ""};
  }
  if (!(limits.from < limits.to)) return FieldError{from, " must be smaller than ", to};
  const std::string name(VariableName(request.adjusted));
  if (const auto why = GoalIndependence(request.goal, request.adjusted, request.base.model)) {
    const char* goal = request.goal == TargetGoal::kHp ? "Hp" : "Pmax";
    return FieldError{"adjust", " " + name + " cannot move " + goal + ": " + *why, ""};
  }
  // The search by the model without a grid knows the legacy model's integrals only.
  if (request.converged && (request.base.model.Active() || option)) {
    return FieldError{"converged", " searches by the legacy model only: give no model option", ""};
  }
  return std::nullopt;
}

}  // namespace orvane::study
