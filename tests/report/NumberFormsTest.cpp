#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "report/NumberForms.h"

namespace orvane::report {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();

enum class Form { kFixed, kExponent, kGeneral, kFixedRight };

// `precision` is the width for FixedRight; `digits` is the decimals for the fixed forms and the
// exponent digits otherwise. Expected texts use '.', which each case swaps for the separator.
struct FormCase {
  Form form;
  long double value;
  int precision;
  int digits;
  std::string_view expected;
};

std::string Render(const FormCase& c, char separator) {
  switch (c.form) {
    case Form::kFixed:
      return FormatFixed(c.value, c.precision, c.digits, separator);
    case Form::kExponent:
      return FormatExponent(c.value, c.precision, c.digits, separator);
    case Form::kGeneral:
      return FormatGeneral(c.value, c.precision, c.digits, separator);
    case Form::kFixedRight:
      return FixedRight(static_cast<double>(c.value), static_cast<std::uint8_t>(c.precision),
                        static_cast<std::uint8_t>(c.digits), separator);
  }
  return {};
}

std::string Describe(const FormCase& c, char separator) {
  static constexpr std::array<const char*, 4> kNames = {"fixed", "exponent", "general",
                                                        "FixedRight"};
  std::array<char, 160> text{};
  std::snprintf(text.data(), text.size(), "%s(%.21Lg, %d, %d) with '%c'",
                kNames[static_cast<int>(c.form)], c.value, c.precision, c.digits, separator);
  return text.data();
}

// Every case must hold alike for a full stop and a comma as the decimal separator.
void ExpectCases(std::span<const FormCase> cases) {
  for (const char separator : {'.', ','}) {
    for (const FormCase& c : cases) {
      std::string expected(c.expected);
      std::replace(expected.begin(), expected.end(), '.', separator);
      EXPECT_EQ(Render(c, separator), expected) << Describe(c, separator);
    }
  }
}

TEST(NumberFormsTest, FixedFormRoundsHalfAwayFromZeroOnTheDecimals) {
  static constexpr FormCase kCases[] = {
      {Form::kFixed, 0.0, 6, 2, "0.00"},
      {Form::kFixed, -0.0, 6, 2, "0.00"},
      {Form::kFixed, -0.004, 6, 2, "0.00"},   // rounds to zero and loses its sign
      {Form::kFixed, -0.0004, 6, 2, "0.00"},  // no digit reaches the decimals at all
      {Form::kFixed, -0.006, 6, 2, "-0.01"},
      {Form::kFixed, 0.005, 6, 2, "0.01"},  // rounds up from no kept digit
      {Form::kFixed, 0.125, 6, 2, "0.13"},
      {Form::kFixed, 2.675, 6, 2, "2.67"},  // the double lies below 2.675
      {Form::kFixed, 0.996, 6, 2, "1.00"},
      {Form::kFixed, 99.996, 6, 2, "100.00"},
      {Form::kFixed, 123456.4, 6, 2, "123456.00"},  // as many integer digits as the precision
      {Form::kFixed, 123456.789, 7, 2, "123456.80"},
      {Form::kFixed, 0.000123, 10, 5, "0.00012"},
      {Form::kFixed, 2.5, 6, 0, "3"},
      {Form::kFixed, -2.5, 6, 0, "-3"},
      {Form::kFixed, 0.5, 6, 0, "1"},
      {Form::kFixed, -0.4, 6, 0, "0"},
  };
  ExpectCases(kCases);
}

TEST(NumberFormsTest, FixedFormTurnsScientificWhenIntegerDigitsExceedThePrecision) {
  static constexpr FormCase kCases[] = {
      {Form::kFixed, 999999.95, 6, 2, "1E06"},  // the carry adds the seventh integer digit
      {Form::kFixed, 1234567.891, 6, 2, "1.23457E06"},
      {Form::kFixed, -1234567.891, 6, 2, "-1.23457E06"},
      {Form::kFixed, 1234567.0, 6, 0, "1.23457E6"},  // the decimals are the exponent digits
      {Form::kFixed, 123456.0, 5, 3, "1.2346E005"},
  };
  ExpectCases(kCases);
}

TEST(NumberFormsTest, RoundingIsDecidedOnTheEighteenDigitString) {
  static constexpr FormCase kCases[] = {
      // 2.675L lies below 2.675 by less than half a unit of the 18th digit.
      {Form::kFixed, 2.675L, 6, 2, "2.68"},
      // 0.024 is 0.0240000000000000004996..., whose 18 digits end in a 5.
      {Form::kExponent, 0.024, 17, 2, "2.4000000000000001E-02"},
      // 0.119 is 0.1189999999999999946709..., whose 18 digits end in 95.
      {Form::kExponent, 0.119, 17, 2, "1.1900000000000000E-01"},
      {Form::kExponent, 1.125, 3, 2, "1.13E+00"},
      {Form::kExponent, -1.125, 3, 2, "-1.13E+00"},
      // Exact ties at the 19th digit go to the even 18th digit.
      {Form::kExponent, 1000000000000000.125, 18, 2, "1.00000000000000012E+15"},
      {Form::kExponent, 1000000000000000.375, 18, 2, "1.00000000000000038E+15"},
      {Form::kExponent, 100000000000000000.5L, 18, 2, "1.00000000000000000E+17"},
      {Form::kExponent, 100000000000000001.5L, 18, 2, "1.00000000000000002E+17"},
  };
  ExpectCases(kCases);
}

TEST(NumberFormsTest, ExponentFormPadsTheMantissaAndTheExponent) {
  static constexpr FormCase kCases[] = {
      {Form::kExponent, 1234.5, 3, 2, "1.23E+03"},
      {Form::kExponent, -0.000123, 3, 2, "-1.23E-04"},
      {Form::kExponent, 0.0, 3, 2, "0.00E+00"},
      {Form::kExponent, -0.0, 3, 2, "0.00E+00"},
      {Form::kExponent, 9995.0, 3, 2, "1.00E+04"},
      {Form::kExponent, 1e300, 3, 2, "1.00E+300"},
      {Form::kExponent, 1234.5, 3, 0, "1.23E+3"},
      {Form::kExponent, 1234.5, 3, 4, "1.23E+0003"},
      {Form::kExponent, 1234.5, 3, 5, "1.23E+3"},  // more than four counts as none
      {Form::kExponent, 0.0, 3, 0, "0.00E+0"},
      {Form::kExponent, 1234.5, 1, 2, "1.2E+03"},                // the precision is at least 2
      {Form::kExponent, 0.1, 19, 2, "1.00000000000000006E-01"},  // and at most 18
      {Form::kExponent, std::numeric_limits<double>::denorm_min(), 3, 2, "4.94E-324"},
      {Form::kExponent, std::numeric_limits<double>::max(), 3, 2, "1.80E+308"},
      {Form::kExponent, std::numeric_limits<long double>::max(), 3, 2, "1.19E+4932"},
      {Form::kExponent, std::numeric_limits<long double>::denorm_min(), 3, 2, "3.65E-4951"},
  };
  ExpectCases(kCases);
}

TEST(NumberFormsTest, GeneralFormAsTheUnitSwitchUsesIt) {
  static constexpr FormCase kCases[] = {
      {Form::kGeneral, 0.1, 15, 0, "0.1"},
      {Form::kGeneral, 0.0001, 15, 0, "0.0001"},
      {Form::kGeneral, 0.001234, 15, 0, "0.001234"},
      {Form::kGeneral, 0.00001, 15, 0, "1E-5"},
      {Form::kGeneral, -0.00001, 15, 0, "-1E-5"},
      {Form::kGeneral, 0.00001, 15, 2, "1E-05"},
      {Form::kGeneral, 1e15, 15, 0, "1E15"},
      {Form::kGeneral, 1e15, 15, 3, "1E015"},
      {Form::kGeneral, 123456789012345.0, 15, 0, "123456789012345"},
      {Form::kGeneral, 1234567890123456.0, 15, 0, "1.23456789012346E15"},
      {Form::kGeneral, 100000000000000.5, 15, 0, "100000000000001"},
      {Form::kGeneral, 123.456, 15, 0, "123.456"},
      {Form::kGeneral, 1.0 / 3.0, 15, 0, "0.333333333333333"},
      {Form::kGeneral, 1.0L / 3.0L, 15, 0, "0.333333333333333"},
      {Form::kGeneral, 0.0, 15, 0, "0"},
      {Form::kGeneral, -0.0, 15, 0, "0"},
  };
  ExpectCases(kCases);
}

TEST(NumberFormsTest, ExtendedValuesKeepTheirOwnDigits) {
  static constexpr FormCase kCases[] = {
      {Form::kGeneral, 4.0L * 0.1L, 15, 0, "0.4"},
      {Form::kGeneral, 3.0L * 0.1L, 15, 0, "0.3"},
      {Form::kGeneral, 40.0L * 0.1L, 15, 0, "4"},  // rounds to exactly 4 in extended
      {Form::kGeneral, 0.1L, 18, 0, "0.1"},
      {Form::kGeneral, 0.1, 18, 0, "0.100000000000000006"},
      {Form::kGeneral, 4.0L * 0.1L, 18, 0, "0.4"},
      {Form::kGeneral, 4.0 * 0.1, 18, 0, "0.400000000000000022"},
      {Form::kExponent, 3.0L * 0.1L, 18, 2, "3.00000000000000000E-01"},
      {Form::kExponent, 3.0 * 0.1, 18, 2, "3.00000000000000044E-01"},
      {Form::kExponent, 1000000000000000005.0L, 18, 2, "1.00000000000000000E+18"},
      {Form::kExponent, 1000000000000000015.0L, 18, 2, "1.00000000000000002E+18"},
  };
  ExpectCases(kCases);
}

TEST(NumberFormsTest, NonFiniteValuesIgnoreEveryParameter) {
  static constexpr FormCase kCases[] = {
      {Form::kFixed, kInf, 6, 2, "INF"},          {Form::kFixed, -kInf, 0, -3, "-INF"},
      {Form::kFixed, -kNan, 6, 2, "NAN"},         {Form::kExponent, kInf, 3, 2, "INF"},
      {Form::kExponent, -kInf, 3, 2, "-INF"},     {Form::kExponent, kNan, 25, 9, "NAN"},
      {Form::kGeneral, kInf, 15, 0, "INF"},       {Form::kGeneral, -kInf, 15, 0, "-INF"},
      {Form::kGeneral, -kNan, 15, 0, "NAN"},      {Form::kFixedRight, kInf, 6, 2, "   INF"},
      {Form::kFixedRight, -kInf, 6, 2, "  -INF"}, {Form::kFixedRight, kNan, 6, 2, "   NAN"},
      {Form::kFixedRight, kInf, 2, 2, "INF"},
  };
  ExpectCases(kCases);
}

TEST(NumberFormsTest, FixedRightPadsOnlyTextsBetweenThreeCharactersAndTheWidth) {
  static constexpr FormCase kCases[] = {
      {Form::kFixedRight, 0.0, 6, 2, "  0.00"},
      {Form::kFixedRight, -1.23, 5, 1, " -1.2"},
      {Form::kFixedRight, 100.0, 4, 0, " 100"},
      {Form::kFixedRight, 1234.5, 5, 1, "1234.5"},   // never cut
      {Form::kFixedRight, 12.3456, 4, 3, "12.350"},  // four significant digits, not cut
      {Form::kFixedRight, 0.5, 2, 1, "0.5"},
      {Form::kFixedRight, 12.0, 3, 0, "12"},  // under three characters: never widened
      {Form::kFixedRight, 7.0, 0, 0, "7"},
      {Form::kFixedRight, 1e6, 6, 2, "  1E06"},  // the scientific fallback is padded too
      {Form::kFixedRight, 1.5, 20, 2, "                1.50"},  // precision 18, width 20
  };
  ExpectCases(kCases);
}

// Restores the C library's numeric locale on scope exit.
class NumericLocaleGuard {
 public:
  NumericLocaleGuard() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {}
  ~NumericLocaleGuard() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  NumericLocaleGuard(const NumericLocaleGuard&) = delete;
  NumericLocaleGuard& operator=(const NumericLocaleGuard&) = delete;

 private:
  std::string saved_;
};

TEST(NumberFormsTest, CommaLocaleOfTheCLibraryDoesNotLeakIntoTheText) {
  const NumericLocaleGuard guard;
  const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                        std::setlocale(LC_NUMERIC, "de_DE.utf8") != nullptr ||
                        std::setlocale(LC_NUMERIC, "de_DE") != nullptr;
  if (!switched) GTEST_SKIP() << "no German locale installed";
  EXPECT_EQ(FormatExponent(0.1L, 18, 2, '.'), "1.00000000000000000E-01");
  EXPECT_EQ(FormatExponent(0.1, 18, 2, '.'), "1.00000000000000006E-01");
  EXPECT_EQ(FormatFixed(2.675L, 6, 2, '.'), "2.68");
  EXPECT_EQ(FormatGeneral(3.0L * 0.1L, 15, 0, ';'), "0;3");
}

// Doubles take a faster conversion than other extended values; glibc's printf of the widened
// value is the reference both must agree with.
std::string PrintfExponentText(double value) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.17Le", static_cast<long double>(value));
  std::string result(text.data());
  std::replace(result.begin(), result.end(), 'e', 'E');
  return result;
}

TEST(NumberFormsTest, DoublesConvertLikeTheExtendedPrintfRoute) {
  std::mt19937_64 random(20240531);
  std::uniform_int_distribution<int> power(-20, 20);
  std::uniform_int_distribution<std::int64_t> count(-999999, 999999);
  constexpr std::uint64_t kSubnormalMask = 0x800FFFFFFFFFFFFFULL;
  int compared = 0;
  for (int i = 0; i < 6000; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    switch (i % 3) {
      case 0:  // any magnitude
        value = std::bit_cast<double>(bits);
        break;
      case 1:  // subnormal
        value = std::bit_cast<double>(bits & kSubnormalMask);
        break;
      default:  // short decimals, like most values the report writes
        value = static_cast<double>(count(random)) * std::pow(10.0, power(random));
        break;
    }
    if (!std::isfinite(value) || value == 0) continue;
    ASSERT_EQ(FormatExponent(value, 18, 2, '.'), PrintfExponentText(value))
        << "bits " << std::bit_cast<std::uint64_t>(value);
    ++compared;
  }
  EXPECT_GT(compared, 5900);
}

}  // namespace
}  // namespace orvane::report
