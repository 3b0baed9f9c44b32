#include "study/TargetRequest.h"

#include <cmath>

#include "solver/Inputs.h"

namespace orvane::study {

namespace {

constexpr double kDefaultFromMm = 0.001;
constexpr double kDefaultToMm = 10.0;
constexpr double kDefaultFromCm = 0.0001;
constexpr double kDefaultToCm = 1.0;

bool Positive(double value) {
  return value > 0.0 && std::isfinite(value);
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

double WantedHpInCm(long double typed, solver::Unit unit) {
  return static_cast<double>(typed * solver::ToInternal(unit, solver::Dimension::kLength));
}

std::optional<FieldError> CheckTarget(const TargetRequest& request) {
  const SearchLimits& limits = request.limits;
  if (!Positive(request.wantedHp)) return FieldError{"hp", " must be a positive number", ""};
  if (!Positive(limits.from)) return FieldError{"from", " must be a positive number", ""};
  if (!Positive(limits.to)) return FieldError{"to", " must be a positive number", ""};
  if (!(limits.relativeTolerance > 0.0 && limits.relativeTolerance < 1.0)) {
    return FieldError{"tolerance", " must be a number between 0 and 1, such as 1e-9", ""};
  }
  if (!(limits.from < limits.to)) return FieldError{"from", " must be smaller than ", "to"};
  // The search by the model without a grid knows the legacy model's integrals only.
  if (request.converged && request.base.model.Active()) {
    return FieldError{"converged", " searches by the legacy model only: give no model option", ""};
  }
  return std::nullopt;
}

}  // namespace orvane::study
