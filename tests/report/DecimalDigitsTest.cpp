#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "report/DecimalDigits.h"

namespace orvane::report {
namespace {

std::string Show(const DecimalDigits& d) {
  return (d.negative ? "-0." : "0.") +
         std::string(d.digits.data(), static_cast<std::size_t>(d.count)) + "e" +
         std::to_string(d.exponent);
}

struct Form {
  int precision;
  std::optional<int> decimals;
};

// Every parameter set the result file and the unit switch use, and the extremes.
constexpr Form kForms[] = {
    {5, 3}, {6, 1},   {6, 2},  {6, 3},  {7, 2},   {7, 3},  {7, 4},  {7, 5},
    {8, 2}, {9, 1},   {10, 3}, {10, 5}, {4, 3},   {5, 1},  {5, 2},  {3, {}},
    {2, 0}, {15, {}}, {15, 0}, {18, 2}, {18, {}}, {2, {}}, {12, 9}, {15, 15},
};

// Values a report writes and values built to sit on the decisions: halves at every kept digit,
// a few units in the last place either side, powers of ten, extended products and random bits.
class ValueMaker {
 public:
  long double Next() {
    switch (Pick(6)) {
      case 0:  // a double of any everyday magnitude
        return static_cast<double>(std::ldexp(Unit(), static_cast<int>(Pick(200)) - 100));
      case 1: {  // a decimal with a trailing 5 at some digit, nudged by a few ulps
        const long double base =
            (std::floor(Unit() * 1e6L) + 0.5L) * std::pow(10.0L, static_cast<int>(Pick(24)) - 14);
        return std::nextafter(static_cast<double>(base), Pick(2) ? HUGE_VAL : -HUGE_VAL) +
               0.0L * static_cast<long double>(Pick(3));
      }
      case 2:  // the same as an extended value, where it is not a double
        return (std::floor(Unit() * 1e9L) + 0.5L) / std::pow(10.0L, static_cast<int>(Pick(20)));
      case 3: {  // next to a power of ten
        const long double p = std::pow(10.0L, static_cast<int>(Pick(40)) - 20);
        return Pick(2) ? std::nextafter(p, 0.0L) : std::nextafter(p, HUGE_VALL);
      }
      case 4:  // a stored double scaled by 0.1 or 10 in extended precision, as the report does
        return static_cast<long double>(static_cast<double>(Unit() * 1e4L)) *
               (Pick(2) ? 0.1L : 10.0L);
      default: {  // random significand bits
        const long double m = static_cast<long double>(random_() | (1ULL << 63));
        return std::ldexp(m, static_cast<int>(Pick(160)) - 143);
      }
    }
  }

 private:
  std::uint64_t Pick(std::uint64_t n) { return random_() % n; }
  long double Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

  std::mt19937_64 random_{1215};
};

// The integer route must give exactly the digits of the library's exact conversion.
TEST(DecimalDigitsTest, FastRouteMatchesTheExactConversionOnRandomValues) {
  ValueMaker maker;
  for (int i = 0; i < 100000; ++i) {
    const long double magnitude = maker.Next();
    for (const long double value : {magnitude, -magnitude}) {
      for (const Form& form : kForms) {
        const DecimalDigits fast = ToDecimalDigits(value, form.precision, form.decimals);
        const DecimalDigits exact = ExactDecimalDigits(value, form.precision, form.decimals);
        ASSERT_EQ(fast, exact) << static_cast<double>(value) << " (" << form.precision << ", "
                               << form.decimals.value_or(-1) << "): " << Show(fast) << " vs "
                               << Show(exact);
      }
    }
  }
}

}  // namespace
}  // namespace orvane::report
