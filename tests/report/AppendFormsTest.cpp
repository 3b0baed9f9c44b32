#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "report/DecimalDigits.h"
#include "report/NumberForms.h"
#include "tests/report/ExpectedTexts.h"
#include "tests/report/RoundingCases.h"

namespace orvane::report {
namespace {

using testing::ExpectedExponent;
using testing::ExpectedFixed;
using testing::Padded;
using testing::WithSeparator;

// Appending keeps what the buffer held and adds exactly the form's text.
constexpr std::string_view kHeld = "held|";

struct TextForm {
  enum Kind { kFixed, kRight, kExponent } kind;
  int precision;  // the width for FixedRight
  int digits;     // decimals, or exponent digits
};

// Every form and parameter set of the result file.
constexpr TextForm kTextForms[] = {
    {TextForm::kFixed, 5, 3}, {TextForm::kFixed, 6, 1},  {TextForm::kFixed, 6, 2},
    {TextForm::kFixed, 6, 3}, {TextForm::kFixed, 7, 2},  {TextForm::kFixed, 7, 3},
    {TextForm::kFixed, 7, 4}, {TextForm::kFixed, 7, 5},  {TextForm::kFixed, 8, 2},
    {TextForm::kFixed, 9, 1}, {TextForm::kFixed, 10, 3}, {TextForm::kFixed, 10, 5},
    {TextForm::kRight, 4, 3}, {TextForm::kRight, 5, 1},  {TextForm::kRight, 5, 2},
    {TextForm::kRight, 6, 2}, {TextForm::kRight, 6, 3},  {TextForm::kExponent, 3, 2},
};

std::optional<std::string> Expected(const TextForm& f, long double value) {
  switch (f.kind) {
    case TextForm::kFixed:
      return ExpectedFixed(value, f.precision, f.digits);
    case TextForm::kRight: {
      const auto fixed = ExpectedFixed(value, f.precision, f.digits);
      return fixed ? std::optional(Padded(*fixed, f.precision)) : std::nullopt;
    }
    case TextForm::kExponent:
      return ExpectedExponent(value, f.precision);
  }
  return std::nullopt;
}

// The text of a form through each of its entries: the returning one, and the appending ones for
// the extended value and, when it is one, for the double.
void ExpectTexts(const TextForm& f, long double value, char sep, const std::string& expected) {
  const auto width = static_cast<std::uint8_t>(f.precision);
  const auto decimals = static_cast<std::uint8_t>(f.digits);
  const bool isDouble = testing::IsDouble(value);
  const auto narrow = static_cast<double>(value);
  std::string wide(kHeld);
  std::string fromDouble(kHeld);
  std::string returned;
  switch (f.kind) {
    case TextForm::kFixed:
      returned = FormatFixed(value, f.precision, f.digits, sep);
      AppendFixed(wide, value, f.precision, f.digits, sep);
      if (isDouble) AppendFixed(fromDouble, narrow, f.precision, f.digits, sep);
      break;
    case TextForm::kRight:
      if (!isDouble) return;  // FixedRight takes doubles only
      returned = FixedRight(narrow, width, decimals, sep);
      AppendFixedRight(wide, narrow, width, decimals, sep);
      break;
    case TextForm::kExponent:
      returned = FormatExponent(value, f.precision, f.digits, sep);
      AppendExponent(wide, value, f.precision, f.digits, sep);
      if (isDouble) AppendExponent(fromDouble, narrow, f.precision, f.digits, sep);
      break;
  }
  char shown[64];
  std::snprintf(shown, sizeof shown, "%.21Lg form %d (%d, %d) '%c'", value, f.kind, f.precision,
                f.digits, sep);
  EXPECT_EQ(returned, expected) << shown;
  EXPECT_EQ(wide, std::string(kHeld) + expected) << shown;
  if (isDouble && f.kind != TextForm::kRight) {
    EXPECT_EQ(fromDouble, std::string(kHeld) + expected) << shown;
  }
}

void ExpectAllForms(long double value) {
  for (const TextForm& f : kTextForms) {
    const auto expected = Expected(f, value);
    if (!expected) continue;
    for (const char sep : {'.', ','}) ExpectTexts(f, value, sep, WithSeparator(*expected, sep));
  }
}

TEST(AppendFormsTest, AdversarialValuesGiveTheTextsOfTheExactDigits) {
  for (const long double value : testing::AdversarialValues()) {
    ExpectAllForms(value);
    if (HasFailure()) return;
  }
}

TEST(AppendFormsTest, RandomValuesGiveTheTextsOfTheExactDigits) {
  testing::RandomValues random(31337);
  for (int i = 0; i < 60000; ++i) {
    ExpectAllForms(random.Next());
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace orvane::report
