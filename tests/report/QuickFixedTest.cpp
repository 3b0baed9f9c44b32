#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "report/QuickFixed.h"
#include "tests/report/ExpectedTexts.h"
#include "tests/report/RoundingCases.h"

namespace orvane::report {
namespace {

using testing::ExpectedFixed;
using testing::Padded;
using testing::WithSeparator;

struct QuickForm {
  int width;  // 0: not padded, as the fixed form
  int precision;
  int decimals;
};

// The table's FixedRight and fixed forms, and the route's limits.
constexpr QuickForm kQuickForms[] = {
    {6, 6, 2},  {6, 6, 3},  {4, 4, 3},   {5, 5, 1}, {5, 5, 2},  {0, 5, 3}, {0, 6, 1},
    {0, 7, 2},  {0, 7, 3},  {0, 8, 2},   {0, 9, 1}, {0, 10, 3}, {0, 2, 0}, {0, 2, 3},
    {0, 15, 0}, {0, 16, 3}, {16, 16, 1}, {3, 3, 1}, {2, 2, 1},
};

std::string Describe(double value, const QuickForm& form) {
  char text[96];
  std::snprintf(text, sizeof text, "%.17g = %a (width %d, precision %d, decimals %d)", value, value,
                form.width, form.precision, form.decimals);
  return text;
}

// The route's text where it takes the value, checked against the text of the exact conversion's
// digits; nothing appended where it does not. Returns whether it took the value.
bool ExpectQuickText(double value, const QuickForm& form) {
  constexpr std::string_view kHeld = "held|";
  std::string out(kHeld);
  const bool taken = AppendQuickFixed(out, value, form.precision, form.decimals, form.width, ',');
  if (!taken) {
    EXPECT_EQ(out, kHeld) << Describe(value, form);
    return false;
  }
  const auto fixed = ExpectedFixed(value, form.precision, form.decimals);
  EXPECT_TRUE(fixed.has_value()) << "took a value of the general form: " << Describe(value, form);
  if (!fixed) return true;
  const std::string expected = WithSeparator(Padded(*fixed, form.width), ',');
  EXPECT_EQ(out.substr(kHeld.size()), expected) << Describe(value, form);
  return true;
}

int ExpectQuickTexts(double value) {
  int taken = 0;
  for (const QuickForm& form : kQuickForms) taken += ExpectQuickText(value, form) ? 1 : 0;
  return taken;
}

// Powers of two where the route's arithmetic changes (the last shifts of 64 bits, the end of the
// fraction), their neighbours, and the values without a place in it.
std::vector<double> BinaryEdges() {
  std::vector<double> values = {0.0,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  for (const int power : {-14, -13, -12, -11, -10, -9, 0, 1, 50, 51, 52, 53, 54}) {
    for (const double top : {1.0, 2.0 - 0x1p-52}) {
      double below = std::ldexp(top, power);
      double above = below;
      values.push_back(below);
      for (int i = 0; i < 3; ++i) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, HUGE_VAL);
        values.insert(values.end(), {below, above});
      }
    }
  }
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
  return values;
}

TEST(QuickFixedTest, EdgeValuesGiveTheTextsOfTheExactDigits) {
  for (const double value : BinaryEdges()) {
    ExpectQuickTexts(value);
    if (HasFailure()) return;
  }
  std::string out;
  EXPECT_FALSE(AppendQuickFixed(out, std::numeric_limits<double>::infinity(), 5, 1, 5, '.'));
  EXPECT_FALSE(AppendQuickFixed(out, std::numeric_limits<double>::quiet_NaN(), 5, 1, 5, '.'));
  // Both zeros keep no digits and so no sign, padded as the table pads them.
  EXPECT_TRUE(AppendQuickFixed(out, -0.0, 5, 1, 5, '.'));
  EXPECT_TRUE(AppendQuickFixed(out, 0.0, 6, 3, 0, ','));
  EXPECT_TRUE(AppendQuickFixed(out, -0.04, 5, 1, 5, '.'));
  EXPECT_EQ(out, "  0.00,000  0.0");
}

TEST(QuickFixedTest, AdversarialValuesGiveTheTextsOfTheExactDigits) {
  int taken = 0;
  int doubles = 0;
  for (const long double value : testing::AdversarialValues()) {
    if (!testing::IsDouble(value)) continue;
    ++doubles;
    taken += ExpectQuickTexts(static_cast<double>(value));
    if (HasFailure()) return;
  }
  // The decisions at the halves are the route's own, not left to the general route.
  EXPECT_GT(taken, doubles * 5);
}

// Random doubles of every magnitude the route takes, of any bit pattern, and as the report
// scales them; ORVANE_QUICK_FIXED_VALUES sets how many for a longer search.
TEST(QuickFixedTest, RandomValuesGiveTheTextsOfTheExactDigits) {
  const char* const wanted = std::getenv("ORVANE_QUICK_FIXED_VALUES");
  const long count = wanted != nullptr ? std::atol(wanted) : 200000;
  std::mt19937_64 random(20261215);
  testing::RandomValues report(4711);
  for (long i = 0; i < count; ++i) {
    // Biased exponents 1005 to 1084: 2^-70 to 2^9 and beyond the route at both ends.
    const std::uint64_t bits = random();
    const std::uint64_t exponent = 1005 + (bits >> 1) % 80;
    const double any = std::bit_cast<double>((bits & 0x800fffffffffffffULL) | exponent << 52);
    ExpectQuickTexts(any);
    const long double scaled = report.Next();
    if (testing::IsDouble(scaled)) ExpectQuickTexts(static_cast<double>(scaled));
    if (HasFailure()) return;
  }
}

// Every value of a table's magnitudes takes the route, at the table's forms: the general route
// stays for what a table never holds.
TEST(QuickFixedTest, TakesEveryValueOfTheTablesMagnitudes) {
  std::mt19937_64 random(99);
  std::uniform_real_distribution<double> decades(-3.0, 4.0);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::pow(10.0, decades(random)) * (i % 2 == 0 ? 1 : -1);
    for (const QuickForm& form : {QuickForm{5, 5, 1}, QuickForm{5, 5, 2}, QuickForm{6, 6, 2},
                                  QuickForm{6, 6, 3}, QuickForm{0, 5, 3}}) {
      if (std::fabs(value) >= std::pow(10.0, form.precision - form.decimals) * 0.99) continue;
      std::string out;
      EXPECT_TRUE(AppendQuickFixed(out, value, form.precision, form.decimals, form.width, '.'))
          << Describe(value, form);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace orvane::report
