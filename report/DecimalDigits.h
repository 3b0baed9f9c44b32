#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

// The significant digits a number form writes: the magnitude rounded to 18 significant digits
// (ties to even), then to the digits a form keeps, half up on the first digit cut off.
namespace orvane::report {

inline constexpr int kMaxDigits = 18;

// Magnitude 0.D x 10^exponent, D without leading or trailing zeros. A value that counts as
// zero has no digits, exponent 0 and no sign.
struct DecimalDigits {
  std::array<char, kMaxDigits> digits{};
  int count = 0;
  int exponent = 0;
  bool negative = false;

  // Digits past `count` are scratch and take no part.
  friend bool operator==(const DecimalDigits& a, const DecimalDigits& b) {
    return a.count == b.count && a.exponent == b.exponent && a.negative == b.negative &&
           std::equal(a.digits.begin(), a.digits.begin() + a.count, b.digits.begin());
  }
};

// The digits of `kept` * 10^(exponent - count), where `kept` has at most `count` digits and
// may have reached 10^count by rounding up.
DecimalDigits KeptDigits(std::uint64_t kept, int count, int exponent);

// `precision` digits at most (2 to 18), and with `decimals` no more than that many after the
// decimal point. The value is finite. Exact by integer arithmetic for nearly every value; a
// value within rounding of a decision goes to ExactDecimalDigits.
DecimalDigits ToDecimalDigits(long double value, int precision, std::optional<int> decimals);

// The same from the C library's exact conversion to 18 digits; the reference for the above.
DecimalDigits ExactDecimalDigits(long double value, int precision, std::optional<int> decimals);

}  // namespace orvane::report
