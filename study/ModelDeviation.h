#pragma once

#include <optional>
#include <string>

#include "solver/CalculationState.h"

namespace orvane::study {

// The answers of the lubrication model without a grid, in internal units (cm, Pa).
struct ModelAnswers {
  long double hp = 0.0L;
  long double pmax = 0.0L;
  long double xPmax = 0.0L;  // from the meniscus
};

// The model's answers for the inputs of `state`, integrated over the bead in a variable that
// spreads the nip over many nodes however narrow it is. Empty when the inputs give no bead to
// integrate: a gap that is not positive, a bead not narrower than both radii, no pressure.
std::optional<ModelAnswers> ContinuousAnswers(const solver::CalculationState& state);

// How far the file's values of a finished run lie from the model's, and whether its grid sees
// the nip at all.
struct GridDeviation {
  double hp = 0.0;        // (file - model) / model
  double pmax = 0.0;      // likewise
  double nipSteps = 0.0;  // the nip's width sqrt(2 H0 R), R = R1 R2 / (R1 + R2), in grid steps
};

// Fewer grid steps than this across the nip leave the file's values a matter of the grid.
inline constexpr int kResolvedNipSteps = 2;

// The nip's width sqrt(2 H0 R), R = R1 R2 / (R1 + R2), in steps of the standard grid; 0 when
// the gap or a radius is not positive.
double NipSteps(const solver::CalculationState& state);

// Empty when the model has no answer for the inputs (see ContinuousAnswers).
std::optional<GridDeviation> FileDeviation(const solver::CalculationState& state);

}  // namespace orvane::study
