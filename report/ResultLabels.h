#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "solver/Inputs.h"

// The fixed texts of the result file, shared by its writer and its reader so that the two can
// never disagree on a byte.
namespace orvane::report {

// The column of the "=" of the summary lines.
inline constexpr std::size_t kSummaryEqualsColumn = 38;

inline constexpr std::size_t kConditionCount = solver::kInputCount;  // one line per input

inline constexpr std::string_view kConditionTitle = "[OPERATING CONDITION]";
inline constexpr std::string_view kResultsTitle = "[SIMULATION RESULTS]";
// Between the maximum pressure and its position, and after the position.
inline constexpr std::string_view kPositionOpen = "  (at x = ";
inline std::string_view PositionClose(bool unitMm) {
  return unitMm ? " mm)" : " cm)";
}

// Label of operating-condition line `field` (0 for L .. 5 for Mu), up to and including the
// space after its "=", 35 bytes; the viscosity label holds mu as the Shift_JIS bytes 0x83 0xCA.
std::string ConditionLabel(std::size_t field, bool unitMm);

// Label of summary line `line` (0 for Q .. 3 for Pmax), up to the number, 41 bytes.
std::string SummaryLabel(std::size_t line, bool unitMm);

}  // namespace orvane::report
