#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "cli/CliOptions.h"

namespace orvane::cli {

// One input that a sweep varies, with its values as the texts the runs read.
struct VariedInput {
  std::size_t field = 0;  // index into solver::kInputs
  std::string name;
  std::vector<std::string> texts;
  std::vector<double> values;  // the texts read as numbers, in the chosen unit, for plots
};

// Reads "NAME=start:stop:step" or "NAME=v1,v2,..." (";" also separates list values, and is
// the only list separator when the decimal separator is a comma). Range values are
// start + k * step up to stop, written in the general number form.
std::variant<VariedInput, UsageError> ParseVariedInput(const std::string& option,
                                                       char decimalSeparator);

}  // namespace orvane::cli
