#pragma once

#include <string>
#include <variant>

#include "cli/CliOptions.h"
#include "study/VariedInput.h"

namespace orvane::cli {

// The names --vary knows from variable `first` up to `end` (inputs, then model options; see
// study/SweepVariables.h), `between` between them and `last` before the last.
std::string VariedNames(std::size_t first, std::size_t end, const std::string& between,
                        const std::string& last);

// Reads "NAME=start:stop:step" or "NAME=v1,v2,..." as study::ReadVariedInput reads the values,
// each value trimmed. A comma separates list values unless it is the decimal symbol by
// --decimal-separator (`separatorTyped`), as it never is by the locale alone.
std::variant<study::VariedInput, UsageError> ParseVariedInput(const std::string& option,
                                                              char decimalSeparator,
                                                              bool separatorTyped = true);

}  // namespace orvane::cli
