#pragma once

#include <string>
#include <variant>

#include "cli/CliOptions.h"
#include "study/VariedInput.h"

namespace orvane::cli {

// Reads "NAME=start:stop:step" or "NAME=v1,v2,..." as study::ReadVariedInput reads the values.
std::variant<study::VariedInput, UsageError> ParseVariedInput(const std::string& option,
                                                              char decimalSeparator);

}  // namespace orvane::cli
