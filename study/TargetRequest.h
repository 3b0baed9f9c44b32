#pragma once

#include <optional>

#include "run/RunCase.h"
#include "study/FieldError.h"
#include "study/TargetSearch.h"

namespace orvane::study {

// The search for the gap that gives a wanted coating thickness; the gap of the base case is the
// one searched.
struct TargetRequest {
  run::RunRequest base;   // the unit, the fixed inputs and the decimal symbol
  double wantedHp = 0.0;  // in cm
  SearchLimits limits;    // gaps in the chosen unit
  // Search by the model's Hp without the grid (what finer grids converge to) instead of the
  // result file's; the file's Hp at the gap found is then given with its error.
  bool converged = false;
};

inline constexpr double kDefaultTolerance = 1e-9;

// The searched range and tolerance when none is asked for: from a micrometre to a centimetre.
SearchLimits DefaultSearchLimits(solver::Unit unit);

// A thickness typed in `unit`, held in cm as the window scales a typed length.
double WantedHpInCm(long double typed, solver::Unit unit);

// Why the request makes no search: the field at fault ("hp", "from", "to", "tolerance").
std::optional<FieldError> CheckTarget(const TargetRequest& request);

}  // namespace orvane::study
