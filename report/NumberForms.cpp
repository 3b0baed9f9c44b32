#include "report/NumberForms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>

#include "report/DecimalDigits.h"
#include "report/FormTexts.h"
#include "report/IntegerDigits.h"
#include "report/PowersOfTen.h"

namespace orvane::report {
namespace {

constexpr int kMinPrecision = 2;

int ClampPrecision(int precision) {
  return std::clamp(precision, kMinPrecision, kMaxDigits);
}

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

// The general route: texts from the digit string.

void AppendPlainGeneral(std::string& out, const DecimalDigits& d, char separator) {
  const auto count = static_cast<std::size_t>(d.count);
  if (d.negative) out += '-';
  if (d.exponent <= 0) {
    out += '0';
    if (count == 0) return;
    out += separator;
    out.append(static_cast<std::size_t>(-d.exponent), '0');
    out.append(d.digits.data(), count);
    return;
  }
  const auto integer = static_cast<std::size_t>(d.exponent);
  const std::size_t head = std::min(count, integer);
  out.append(d.digits.data(), head);
  out.append(integer - head, '0');
  if (count > integer) {
    out += separator;
    out.append(d.digits.data() + integer, count - integer);
  }
}

void AppendScientificGeneral(std::string& out, const DecimalDigits& d, int exponentDigits,
                             char separator) {
  const int power = d.exponent - 1;
  if (d.negative) out += '-';
  out += d.digits[0];
  if (d.count > 1) {
    out += separator;
    out.append(d.digits.data() + 1, static_cast<std::size_t>(d.count - 1));
  }
  out += 'E';
  if (power < 0) out += '-';
  AppendPowerDigits(out, std::abs(power), exponentDigits);
}

void AppendGeneralText(std::string& out, const DecimalDigits& d, int precision, int exponentDigits,
                       char separator) {
  if (d.exponent >= -3 && d.exponent <= precision) {
    AppendPlainGeneral(out, d, separator);
  } else {
    AppendScientificGeneral(out, d, exponentDigits, separator);
  }
}

// Only reached with d.exponent <= precision, so the integer part has at most 18 digits.
void AppendFixedText(std::string& out, const DecimalDigits& d, int decimals, char separator) {
  const std::size_t sign = d.negative ? 1 : 0;
  const auto integer = static_cast<std::size_t>(std::max(d.exponent, 1));
  const std::size_t fraction = decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0;
  const std::size_t length = sign + integer + fraction;
  char* const text = Extend(out, length);
  if (d.negative) text[0] = '-';
  if (fraction > 0) text[sign + integer] = separator;
  // Digit i weighs 10^(exponent - 1 - i); the digit budget keeps every one inside the text.
  for (int i = 0; i < d.count; ++i) {
    const long long offset =
        i < d.exponent ? i : static_cast<long long>(integer) + 1 + i - d.exponent;
    const auto at = sign + static_cast<std::size_t>(offset);
    if (at < length) text[at] = d.digits[static_cast<std::size_t>(i)];
  }
}

void AppendExponentText(std::string& out, const DecimalDigits& d, int precision, int exponentDigits,
                        char separator) {
  const bool zero = d.count == 0;
  if (d.negative) out += '-';
  char* const mantissa = Extend(out, static_cast<std::size_t>(precision) + 1);
  if (!zero) {
    mantissa[0] = d.digits[0];
    std::copy_n(d.digits.begin() + 1, d.count - 1, mantissa + 2);
  }
  mantissa[1] = separator;
  ShortText exponent;
  PrependExponentPart(exponent, zero ? 0 : d.exponent - 1, exponentDigits);
  out += exponent.View();
}

// The integer route: texts straight from the rounded integer.

bool CarriedOver(const KeptInteger& k) {
  return k.kept == kPowerOfTen64[static_cast<std::size_t>(k.count)];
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

void AppendGeneral(std::string& out, long double value, int precision, int exponentDigits,
                   char decimalSeparator) {
  if (AppendNonFinite(out, value)) return;
  const int p = ClampPrecision(precision);
  AppendGeneralText(out, ToDecimalDigits(value, p, std::nullopt), p, exponentDigits,
                    decimalSeparator);
}

void AppendFixedRight(std::string& out, double value, std::uint8_t width, std::uint8_t decimals,
                      char decimalSeparator) {
  // Texts under three characters stay as they are, so tiny widths never pad anything.
  const auto padding = [width](std::size_t length) {
    return length >= 3 && length < width ? width - length : 0;
  };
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
