#pragma once

#include <string>
#include <vector>

#include "solver/CalculationState.h"

// The three writing stages of the result file. Each opens the file by state.FileName, writes
// and closes it again. A failed open is reported back to the caller, who shows the message;
// a failed write or close throws InOutError.
namespace orvane::report {

inline constexpr const char* kFileCanNotOpen = "File can not open!";

enum class StageResult { kWritten, kNotOpened };

// Creates or empties the file and writes the operating conditions; sets FileOk.
StageResult WriteOperatingCondition(solver::CalculationState& state, char decimalSeparator);

// Appends the results heading and the two column-heading lines.
StageResult WriteResultHeader(const solver::CalculationState& state);

// The four summary lines that end the file (flow rate, coating thickness, ratio, maximum
// pressure), in the unit mode of the state.
std::vector<std::string> SummaryLines(const solver::CalculationState& state, char decimalSeparator);

// Appends one line per grid point and the summary.
StageResult WriteResultTable(const solver::CalculationState& state, char decimalSeparator);

// The bytes each stage adds to the file, for a writer that puts the file in place whole.
std::string OperatingConditionText(const solver::CalculationState& state, char decimalSeparator);
std::string ResultHeaderText(const solver::CalculationState& state);
std::string ResultTableText(const solver::CalculationState& state, char decimalSeparator);

// The place of the maximum pressure as a millimetre file prints it: computed from the solver's
// value, never stored back into it.
double XPmaxInMm(const solver::CalculationState& state);

}  // namespace orvane::report
