#pragma once

#include <optional>
#include <string>

// The texts written from the exact conversion's digits by the rules of the forms, with '.' as the
// separator: the oracle for the forms' own texts, which come from rounded integers.
namespace orvane::report::testing {

// Empty when the integer part outgrows the precision (the general form's case).
std::optional<std::string> ExpectedFixed(long double value, int precision, int decimals);

std::string ExpectedExponent(long double value, int precision);

// Right-justified to `width` as FixedRight pads: only texts of 3 to width - 1 characters.
std::string Padded(std::string text, int width);

std::string WithSeparator(std::string text, char separator);

}  // namespace orvane::report::testing
