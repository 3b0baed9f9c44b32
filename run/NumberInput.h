#pragma once

#include <optional>
#include <string_view>

namespace orvane::run {

// Reads a number as a user types it: leading and trailing spaces, an optional sign, digits
// with at most one decimal separator (either side may be empty; a lone separator is zero), and an
// optional E exponent whose digits may be missing. The value is the correctly rounded extended
// value of the text. Empty when the text is not such a number or lies beyond the extended range.
std::optional<long double> ParseNumber(std::string_view text, char decimalSeparator);

}  // namespace orvane::run
