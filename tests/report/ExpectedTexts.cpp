#include "tests/report/ExpectedTexts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "report/DecimalDigits.h"

namespace orvane::report::testing {

std::optional<std::string> ExpectedFixed(long double value, int precision, int decimals) {
  const DecimalDigits d = ExactDecimalDigits(value, precision, decimals);
  if (d.exponent > precision) return std::nullopt;
  const auto digit = [&](int i) { return i >= 0 && i < d.count ? d.digits[i] : '0'; };
  std::string text = d.negative ? "-" : "";
  if (d.exponent <= 0) text += '0';
  for (int i = 0; i < d.exponent; ++i) text += digit(i);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += digit(d.exponent + i);
  return text;
}

std::string ExpectedExponent(long double value, int precision) {
  const DecimalDigits d = ExactDecimalDigits(value, precision, std::nullopt);
  std::string text = d.negative ? "-" : "";
  for (int i = 0; i < precision; ++i) {
    text += i < d.count ? d.digits[i] : '0';
    if (i == 0) text += '.';
  }
  const int power = d.count == 0 ? 0 : d.exponent - 1;
  std::array<char, 16> exponent{};
  std::snprintf(exponent.data(), exponent.size(), "E%c%02d", power < 0 ? '-' : '+',
                std::abs(power));
  return text + exponent.data();
}

std::string Padded(std::string text, int width) {
  const auto length = static_cast<int>(text.size());
  if (length >= 3 && length < width) text.insert(0, static_cast<std::size_t>(width - length), ' ');
  return text;
}

std::string WithSeparator(std::string text, char separator) {
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

}  // namespace orvane::report::testing
