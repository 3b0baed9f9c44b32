#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/CalculationState.h"

// Where a case lies in the coater's operating window, from the inputs and the solved grid.
namespace orvane::study {

// Below this meniscus position the bead is starved: Hp depends on the bead width.
inline constexpr double kStarvedBelow = 3.0;
// The lubrication approximation's error grows as the square of the gap's slope and with H0/R;
// past these it is no longer small where the pressure is built.
inline constexpr double kSteepestSlope = 0.3;
inline constexpr double kLargestGapRatio = 0.01;

// The meniscus position X_m = L / sqrt(2 H0 R), R = R1 R2 / (R1 + R2): the bead width over the
// nip's length scale.
double MeniscusPosition(const solver::CalculationState& state);

// The largest gap slope |dH/dx| over the cells where the pressure is at least half its peak.
double SlopeWherePressureIsBuilt(const solver::CalculationState& state);

// The console's lines of the window: X_m with the bead flooded or starved.
std::vector<std::string> WindowLines(const solver::CalculationState& state, char decimalSeparator);

// Why the lubrication approximation is stretched for a solved case, with the figure that says
// so; empty when H0/R is small and the gap gentle where the pressure is built.
std::optional<std::string> LubricationWarning(const solver::CalculationState& state);

}  // namespace orvane::study
