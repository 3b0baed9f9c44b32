#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "run/RunCase.h"
#include "study/FieldError.h"

namespace orvane::study {

// The first input of a study's base case that is not a number, among those the study does not
// vary itself: a typo there would fail every case, so the request is refused before any runs.
std::optional<FieldError> CheckFixedInputs(const run::RunRequest& base,
                                           const std::vector<std::size_t>& variedFields);

}  // namespace orvane::study
