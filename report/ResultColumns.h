#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "solver/CalculationState.h"

// The columns of the result table: X, P, P/Pmax, dP/dx, H and the velocities V0 to V10 across
// the gap. Each column's headings, number form, unit scale and spacing live in one list, from
// which the heading lines and every table line are written.
namespace orvane::report {

inline constexpr std::size_t kTableColumns = 5 + solver::kProfilePoints;

// The two column-heading lines under the results title.
std::array<std::string, 2> ColumnHeadings(bool unitMm);

// The X column's text for a stored x (cm), right-justified as a table line holds it: what a
// reader compares a file's grid with.
std::string XColumnText(double x, bool unitMm, char decimalSeparator);

// Appends the table line of grid point i, without its line end, in the unit mode of the state.
void AppendTableLine(std::string& out, const solver::CalculationState& state, std::int32_t i,
                     char decimalSeparator);

}  // namespace orvane::report
