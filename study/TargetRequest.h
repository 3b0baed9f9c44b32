#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "run/RunCase.h"
#include "solver/Inputs.h"
#include "study/FieldError.h"
#include "study/TargetSearch.h"

namespace orvane::study {

// What a target asks of the adjusted input: a coating thickness, or a highest pressure that
// stays under a limit.
enum class TargetGoal { kHp, kPmaxBelow };

// The search for the value of one input that meets a goal, the other inputs as in the base
// case; by default the gap that gives a wanted coating thickness.
struct TargetRequest {
  run::RunRequest base;   // the unit, the fixed inputs and the decimal symbol
  double wantedHp = 0.0;  // in cm
  SearchLimits limits;    // values of the adjusted input in the chosen unit
  // Search by the model's values without the grid (what finer grids converge to) instead of
  // the result file's; the file's value at the input found is then given with its error.
  bool converged = false;
  TargetGoal goal = TargetGoal::kHp;
  double pmaxLimit = 0.0;  // Pa, for kPmaxBelow
  // A variable of SweepVariables: an input or a model option the base case leaves off.
  std::size_t adjusted = solver::kGapInput;

  // The gap for a thickness: the search every earlier version made, kept as it was.
  bool ByGap() const { return goal == TargetGoal::kHp && adjusted == solver::kGapInput; }
};

inline constexpr double kDefaultTolerance = 1e-9;

// The searched range and tolerance when none is asked for: from a micrometre to a centimetre.
SearchLimits DefaultSearchLimits(solver::Unit unit);

// The range and tolerance for `input` (an input or a model option) when none is asked for, in
// the chosen unit of `base`: wide enough for every case the window runs, and kept inside what
// the other inputs allow (a bead narrower than both radii) and the model accepts (n).
SearchLimits DefaultLimits(const run::RunRequest& base, std::size_t input);

// Why `input` cannot move `goal` in the model asked for, in words; empty when it can. A model
// option moves both goals while it takes part in the run.
std::optional<std::string> GoalIndependence(TargetGoal goal, std::size_t input,
                                            const solver::ModelOptions& model);

// A thickness typed in `unit`, held in cm as the window scales a typed length.
double WantedHpInCm(long double typed, solver::Unit unit);

// The request's fields for the ends of the range: "from" and "to" for the gap, whose options
// name it, "range-from" and "range-to" for any other input.
std::string RangeField(const TargetRequest& request, bool upper);

// Why the request makes no search: the field at fault ("hp", "pmax-below", "adjust", the range's
// fields, "tolerance").
std::optional<FieldError> CheckTarget(const TargetRequest& request);

}  // namespace orvane::study
