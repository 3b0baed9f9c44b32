#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "report/DecimalDigits.h"
#include "report/IntegerDigits.h"
#include "tests/report/RoundingCases.h"

namespace orvane::report {
namespace {

using testing::DigitForm;
using testing::kDigitForms;

std::string Show(const DecimalDigits& d) {
  return (d.negative ? "-0." : "0.") +
         std::string(d.digits.data(), static_cast<std::size_t>(d.count)) + "e" +
         std::to_string(d.exponent);
}

std::string Describe(long double value, const DigitForm& form) {
  std::array<char, 96> text{};
  std::snprintf(text.data(), text.size(), "%.21Lg (%d, %d)", value, form.precision,
                form.decimals.value_or(-99));
  return text.data();
}

// The integer route's digits, when it takes the value.
std::optional<DecimalDigits> IntegerDigits(const BinaryValue& binary, const DigitForm& form) {
  KeptInteger k;
  if (!RoundToInteger(binary, form.precision, form.decimals, k)) return std::nullopt;
  DecimalDigits d = KeptDigits(k.kept, k.count, k.exponent);
  d.negative = k.negative;
  return d;
}

// Compares the integer route with the exact conversion for every form; counts the answers.
int ExpectExactDigits(long double value) {
  int answered = 0;
  const BinaryValue binary = ReadBinary(value);
  if (testing::IsDouble(value)) {
    const BinaryValue narrow = ReadBinary(static_cast<double>(value));
    EXPECT_TRUE(narrow.m == binary.m && narrow.q == binary.q &&
                narrow.negative == binary.negative && narrow.usable == binary.usable)
        << Describe(value, {0, {}});
  }
  for (const DigitForm& form : kDigitForms) {
    const auto fast = IntegerDigits(binary, form);
    if (!fast) continue;
    ++answered;
    const DecimalDigits exact = ExactDecimalDigits(value, form.precision, form.decimals);
    EXPECT_EQ(*fast, exact) << Describe(value, form) << ": " << Show(*fast) << " vs "
                            << Show(exact);
    // The digit route every form takes goes through the integer route first.
    EXPECT_EQ(ToDecimalDigits(value, form.precision, form.decimals), exact)
        << Describe(value, form);
  }
  return answered;
}

TEST(IntegerDigitsTest, AdversarialValuesGiveTheDigitsOfTheExactConversion) {
  int answered = 0;
  const auto values = testing::AdversarialValues();
  for (const long double value : values) {
    answered += ExpectExactDigits(value);
    if (HasFailure()) return;
  }
  // Most of them are the route's to answer, not the general route's.
  EXPECT_GT(answered, static_cast<int>(values.size()) * 12);
}

TEST(IntegerDigitsTest, RandomValuesGiveTheDigitsOfTheExactConversion) {
  testing::RandomValues random(20261215);
  for (int i = 0; i < 200000; ++i) {
    ExpectExactDigits(random.Next());
    if (HasFailure()) return;
  }
}

// The route must take what a result file holds, or its speed is lost without a failing test.
TEST(IntegerDigitsTest, TakesEveryValueOfTheFilesMagnitudes) {
  struct Case {
    long double value;
    DigitForm form;
  };
  const Case taken[] = {
      {0.0L, {6, 2}},         {-0.0L, {3, {}}},     {1e-300L, {6, 2}}, {1234.5L, {3, {}}},
      {-3.98e4L, {3, {}}},    {8.28e-13L, {3, {}}}, {0.0369L, {5, 3}}, {999999.95L, {6, 2}},
      {0.1L * 39.7, {3, {}}}, {40.0L, {6, 1}},      {1e-3L, {16, {}}}, {12345678.9L, {9, 1}},
  };
  for (const Case& c : taken) {
    KeptInteger k;
    EXPECT_TRUE(RoundToInteger(ReadBinary(c.value), c.form.precision, c.form.decimals, k))
        << Describe(c.value, c.form);
  }
  const Case declined[] = {
      {std::numeric_limits<long double>::infinity(), {6, 2}},
      {std::numeric_limits<long double>::quiet_NaN(), {3, {}}},
      {1e-4000L, {3, {}}},  // an extended subnormal
      {1e300L, {3, {}}},
      {0.5L, {17, {}}},  // more digits than the route keeps
  };
  for (const Case& c : declined) {
    KeptInteger k;
    EXPECT_FALSE(RoundToInteger(ReadBinary(c.value), c.form.precision, c.form.decimals, k))
        << Describe(c.value, c.form);
  }
}

}  // namespace
}  // namespace orvane::report
