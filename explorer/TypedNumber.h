#pragma once

#include <string>
#include <string_view>

namespace orvane::explorer {

// A field's text while it is being typed: a number, a number not finished yet ("0.", "1e",
// "-", nothing at all), which is not worth a run, or text that no further typing makes a number.
enum class TypedState { kNumber, kUnfinished, kNotANumber };

struct TypedCheck {
  TypedState state = TypedState::kNumber;
  std::string hint;  // for text that is not a number: the likely slip, in words; may be empty
};

TypedCheck CheckTyped(std::string_view text, char decimalSeparator);

}  // namespace orvane::explorer
