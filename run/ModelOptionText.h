#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "solver/Inputs.h"

namespace orvane::run {

// Model option `row` (an index of solver::kModelInputs) from its text typed in `unit` with
// `decimalSeparator`, in internal units: a length brought to cm in extended precision and
// rounded once, as the inputs are. Empty when the text is no finite number.
std::optional<double> ModelOptionValue(std::size_t row, std::string_view text, solver::Unit unit,
                                       char decimalSeparator);

}  // namespace orvane::run
