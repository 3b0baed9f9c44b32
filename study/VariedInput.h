#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "study/FieldError.h"

namespace orvane::study {

inline constexpr std::size_t kMaxValuesPerInput = 100000;

// One input or model option that a sweep varies, with its values as the texts the runs read.
struct VariedInput {
  std::size_t field = 0;  // a variable of SweepVariables: an input or a model option
  std::string name;
  std::vector<std::string> texts;
  std::vector<double> values;  // the texts read as numbers, in the chosen unit, for plots
};

// The values of input `field` from "start:stop:step" or "v1,v2,..." (";" also separates list
// values, and is the only list separator when the decimal separator is a comma), typed in the
// chosen unit, each list value without the spaces around it. Range values are start + k * step up
// to stop, written in the general number form. Errors name the input's short name as their field.
std::variant<VariedInput, FieldError> ReadVariedInput(std::size_t field, const std::string& values,
                                                      char decimalSeparator);

}  // namespace orvane::study
