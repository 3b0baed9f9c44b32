#include "report/NumberForms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <type_traits>

#include "report/DecimalDigits.h"
#include "report/DigitTexts.h"
#include "report/FormTexts.h"
#include "report/IntegerDigits.h"
#include "report/PowersOfTen.h"
#include "report/QuickFixed.h"

namespace orvane::report {
namespace {

bool AppendNonFinite(std::string& out, long double value) {
  if (std::isnan(value)) {
    out += "NAN";  // never signed, whatever the sign bit says
    return true;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-INF" : "INF";
    return true;
  }
  return false;
}

// The integer route: texts straight from the rounded integer.

bool CarriedOver(const KeptInteger& k) {
  return k.kept == kPowerOfTen64[static_cast<std::size_t>(k.count)];
}

// `scaled` / 10^decimals (0 <= decimals <= 19) in plain notation: "-" when `negative`, at least
// one integer digit, and with decimals > 0 the separator and exactly that many decimals.
inline void PrependScaledInteger(ShortText& text, std::uint64_t scaled, bool negative, int decimals,
                                 char separator) {
  const int digits = std::max(DecimalLength(scaled), decimals + 1);
  std::uint64_t integer = scaled;
  if (decimals > 0) {
    integer = text.PrependDigits(scaled, decimals);
    text.Prepend(separator);
  }
  text.PrependDigits(integer, digits - decimals);
  if (negative) text.Prepend('-');
}

// Taken when the decimals, not the precision, limited the digits and the integer part stays
// within the precision; otherwise the general route decides.
bool FixedFromInteger(ShortText& text, const BinaryValue& value, int precision, int decimals,
                      char separator) {
  if (decimals < 0 || decimals > kMaxPowerOfTen64) return false;
  KeptInteger k;
  if (!RoundToDecimals(value, precision, decimals, k)) return false;
  if (k.kept != 0 &&
      (k.exponent - k.count != -decimals || k.exponent + (CarriedOver(k) ? 1 : 0) > precision)) {
    return false;
  }
  PrependScaledInteger(text, k.kept, k.negative, decimals, separator);
  return true;
}

bool ExponentFromInteger(ShortText& text, const BinaryValue& value, int precision,
                         int exponentDigits, char separator) {
  KeptInteger k;
  if (!RoundToPrecision(value, precision, k)) return false;
  const bool carried = k.kept != 0 && CarriedOver(k);
  PrependExponentPart(text, k.kept == 0 ? 0 : k.exponent - 1 + (carried ? 1 : 0), exponentDigits);
  // After a carry 10^precision stands for the mantissa 1.00...
  PrependScaledInteger(text, carried ? k.kept / 10 : k.kept, k.negative, precision - 1, separator);
  return true;
}

// Both value types share the integer route: a double is read without the x87 unit, and widening
// it for the general route is exact.
template <typename Value>
void AppendFixedOf(std::string& out, Value value, int precision, int decimals, char separator) {
  const int p = ClampPrecision(precision);
  if constexpr (std::is_same_v<Value, double>) {
    if (AppendQuickFixed(out, value, p, decimals, 0, separator)) return;
  }
  if (ShortText text; FixedFromInteger(text, ReadBinary(value), p, decimals, separator)) {
    out += text.View();
    return;
  }
  if (AppendNonFinite(out, value)) return;
  const DecimalDigits digits = ToDecimalDigits(value, p, decimals);
  // More integer digits than the precision keeps would print as invented zeros.
  if (digits.exponent > p) {
    AppendGeneralText(out, digits, p, decimals, separator);
  } else {
    AppendFixedText(out, digits, decimals, separator);
  }
}

template <typename Value>
void AppendExponentOf(std::string& out, Value value, int precision, int exponentDigits,
                      char separator) {
  const int p = ClampPrecision(precision);
  if (ShortText text; ExponentFromInteger(text, ReadBinary(value), p, exponentDigits, separator)) {
    out += text.View();
    return;
  }
  if (AppendNonFinite(out, value)) return;
  AppendExponentText(out, ToDecimalDigits(value, p, std::nullopt), p, exponentDigits, separator);
}

// Only as a text of its own: no writer assembles the general form into a buffer.
void AppendGeneral(std::string& out, long double value, int precision, int exponentDigits,
                   char decimalSeparator) {
  if (AppendNonFinite(out, value)) return;
  const int p = ClampPrecision(precision);
  AppendGeneralText(out, ToDecimalDigits(value, p, std::nullopt), p, exponentDigits,
                    decimalSeparator);
}

}  // namespace

void AppendFixed(std::string& out, long double value, int precision, int decimals,
                 char decimalSeparator) {
  AppendFixedOf(out, value, precision, decimals, decimalSeparator);
}

void AppendFixed(std::string& out, double value, int precision, int decimals,
                 char decimalSeparator) {
  AppendFixedOf(out, value, precision, decimals, decimalSeparator);
}

void AppendExponent(std::string& out, long double value, int precision, int exponentDigits,
                    char decimalSeparator) {
  AppendExponentOf(out, value, precision, exponentDigits, decimalSeparator);
}

void AppendExponent(std::string& out, double value, int precision, int exponentDigits,
                    char decimalSeparator) {
  AppendExponentOf(out, value, precision, exponentDigits, decimalSeparator);
}

void AppendFixedRight(std::string& out, double value, std::uint8_t width, std::uint8_t decimals,
                      char decimalSeparator) {
  // Texts under three characters stay as they are, so tiny widths never pad anything.
  const auto padding = [width](std::size_t length) {
    return length >= 3 && length < width ? width - length : 0;
  };
  if (AppendQuickFixed(out, value, ClampPrecision(width), decimals, width, decimalSeparator)) {
    return;
  }
  ShortText text;
  if (FixedFromInteger(text, ReadBinary(value), ClampPrecision(width), decimals,
                       decimalSeparator)) {
    text.PadTo(text.View().size() + padding(text.View().size()));
    out += text.View();
    return;
  }
  const std::size_t start = out.size();
  AppendFixed(out, value, width, decimals, decimalSeparator);
  out.insert(start, padding(out.size() - start), ' ');
}

std::string FormatFixed(long double value, int precision, int decimals, char decimalSeparator) {
  std::string text;
  AppendFixed(text, value, precision, decimals, decimalSeparator);
  return text;
}

std::string FormatExponent(long double value, int precision, int exponentDigits,
                           char decimalSeparator) {
  std::string text;
  AppendExponent(text, value, precision, exponentDigits, decimalSeparator);
  return text;
}

std::string FormatGeneral(long double value, int precision, int exponentDigits,
                          char decimalSeparator) {
  std::string text;
  AppendGeneral(text, value, precision, exponentDigits, decimalSeparator);
  return text;
}

std::string FixedRight(double value, std::uint8_t width, std::uint8_t decimals,
                       char decimalSeparator) {
  std::string text;
  AppendFixedRight(text, value, width, decimals, decimalSeparator);
  return text;
}

}  // namespace orvane::report
