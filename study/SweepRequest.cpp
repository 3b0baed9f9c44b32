#include "study/SweepRequest.h"

#include <algorithm>
#include <string>

#include "study/SweepVariables.h"

namespace orvane::study {

namespace {

std::optional<FieldError> CheckVaried(const std::vector<VariedInput>& varied) {
  if (varied.empty() || varied.size() > 2) {
    return FieldError{"varied", " must be one or two", ""};
  }
  if (varied.size() == 2 && varied[0].field == varied[1].field) {
    return FieldError{varied[1].name, " is varied twice", ""};
  }
  std::size_t cases = 1;
  for (const VariedInput& input : varied) {
    if (input.texts.empty()) return FieldError{input.name, ": no values given", ""};
    cases *= input.texts.size();
  }
  if (cases > kMaxCases) return FieldError{"", "too many cases (at most 1000000)", ""};
  return std::nullopt;
}

}  // namespace

bool HasModelOptions(const SweepRequest& request) {
  return request.base.model.Active() ||
         std::any_of(request.varied.begin(), request.varied.end(),
                     [](const VariedInput& input) { return IsModelOption(input.field); });
}

std::optional<FieldError> CheckSweep(const SweepRequest& request) {
  if (auto error = CheckVaried(request.varied)) return error;
  if (request.threads == 0 || request.threads > kMaxThreads) {
    return FieldError{"threads", " must be a whole number from 1 to 256", ""};
  }
  const Shard& shard = request.shard;
  if (shard.index < 1 || shard.index > shard.count || shard.count > kMaxCases) {
    return FieldError{
        "shard", " must be K/N with 1 <= K <= N <= " + std::to_string(kMaxCases) + ", such as 3/10",
        ""};
  }
  return std::nullopt;
}

}  // namespace orvane::study
