#include "report/NumberForms.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "report/DecimalDigits.h"

namespace orvane::report {
namespace {

constexpr int kMinPrecision = 2;
// Exponent-digit requests above this count as no request at all.
constexpr int kMaxExponentDigits = 4;

int ClampPrecision(int precision) {
  return std::clamp(precision, kMinPrecision, kMaxDigits);
}

std::optional<std::string_view> NonFiniteText(long double value) {
  if (std::isnan(value)) return "NAN";  // never signed, whatever the sign bit says
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return std::nullopt;
}

// The texts below are sized first and prefilled with '0', so every filling zero comes for free
// and the one allocation (if any) happens up front.

std::size_t SignLength(const DecimalDigits& d) {
  return d.negative ? 1 : 0;
}

int DecimalLength(int magnitude) {
  int length = 1;
  for (; magnitude >= 10; magnitude /= 10) ++length;
  return length;
}

int ExponentLength(int magnitude, int exponentDigits) {
  const int minimum = exponentDigits > kMaxExponentDigits ? 0 : exponentDigits;
  return std::max(DecimalLength(magnitude), minimum);
}

// Writes `magnitude` right-aligned at the end of `out`, over the prefilled zeros.
void WriteExponentAtEnd(std::string& out, int magnitude) {
  std::size_t at = out.size();
  do {
    out[--at] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
}

std::string PlainGeneralText(const DecimalDigits& d, char separator) {
  const std::size_t sign = SignLength(d);
  const auto count = static_cast<std::size_t>(d.count);
  if (d.exponent <= 0) {
    const auto zeros = static_cast<std::size_t>(-d.exponent);
    std::string out(sign + 1 + (count > 0 ? 1 + zeros + count : 0), '0');
    if (count > 0) {
      out[sign + 1] = separator;
      std::copy_n(d.digits.begin(), count, out.begin() + sign + 2 + zeros);
    }
    if (d.negative) out[0] = '-';
    return out;
  }
  const auto integer = static_cast<std::size_t>(d.exponent);
  std::string out(sign + integer + (count > integer ? 1 + count - integer : 0), '0');
  for (std::size_t i = 0; i < count; ++i) out[sign + i + (i < integer ? 0 : 1)] = d.digits[i];
  if (count > integer) out[sign + integer] = separator;
  if (d.negative) out[0] = '-';
  return out;
}

std::string ScientificGeneralText(const DecimalDigits& d, int exponentDigits, char separator) {
  const std::size_t sign = SignLength(d);
  const auto count = static_cast<std::size_t>(d.count);
  const int power = d.exponent - 1;
  const std::size_t mantissa = count > 1 ? count + 1 : 1;
  const auto exponent = static_cast<std::size_t>(ExponentLength(std::abs(power), exponentDigits));
  std::string out(sign + mantissa + 1 + (power < 0 ? 1 : 0) + exponent, '0');
  if (d.negative) out[0] = '-';
  out[sign] = d.digits[0];
  if (count > 1) {
    out[sign + 1] = separator;
    std::copy_n(d.digits.begin() + 1, count - 1, out.begin() + sign + 2);
  }
  out[sign + mantissa] = 'E';
  if (power < 0) out[sign + mantissa + 1] = '-';
  WriteExponentAtEnd(out, std::abs(power));
  return out;
}

std::string GeneralText(const DecimalDigits& d, int precision, int exponentDigits, char separator) {
  if (d.exponent >= -3 && d.exponent <= precision) return PlainGeneralText(d, separator);
  return ScientificGeneralText(d, exponentDigits, separator);
}

// Only reached with d.exponent <= precision, so the integer part has at most 18 digits.
std::string FixedText(const DecimalDigits& d, int decimals, char separator) {
  const std::size_t sign = SignLength(d);
  const auto integer = static_cast<std::size_t>(std::max(d.exponent, 1));
  const std::size_t fraction = decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0;
  std::string out(sign + integer + fraction, '0');
  if (d.negative) out[0] = '-';
  if (fraction > 0) out[sign + integer] = separator;
  // Digit i weighs 10^(exponent - 1 - i); the digit budget keeps every one inside the text.
  for (int i = 0; i < d.count; ++i) {
    const long long offset =
        i < d.exponent ? i : static_cast<long long>(integer) + 1 + i - d.exponent;
    const auto at = sign + static_cast<std::size_t>(offset);
    if (at < out.size()) out[at] = d.digits[static_cast<std::size_t>(i)];
  }
  return out;
}

std::string ExponentText(const DecimalDigits& d, int precision, int exponentDigits,
                         char separator) {
  const std::size_t sign = SignLength(d);
  const bool zero = d.count == 0;
  const int power = zero ? 0 : d.exponent - 1;
  const auto mantissa = static_cast<std::size_t>(precision) + 1;
  const auto exponent = static_cast<std::size_t>(ExponentLength(std::abs(power), exponentDigits));
  std::string out(sign + mantissa + 2 + exponent, '0');
  if (d.negative) out[0] = '-';
  if (!zero) {
    out[sign] = d.digits[0];
    std::copy_n(d.digits.begin() + 1, d.count - 1, out.begin() + sign + 2);
  }
  out[sign + 1] = separator;
  out[sign + mantissa] = 'E';
  out[sign + mantissa + 1] = power < 0 ? '-' : '+';
  WriteExponentAtEnd(out, std::abs(power));
  return out;
}

}  // namespace

std::string FormatFixed(long double value, int precision, int decimals, char decimalSeparator) {
  if (const auto text = NonFiniteText(value)) return std::string(*text);
  const int p = ClampPrecision(precision);
  const DecimalDigits digits = ToDecimalDigits(value, p, decimals);
  // More integer digits than the precision keeps would print as invented zeros.
  if (digits.exponent > p) return GeneralText(digits, p, decimals, decimalSeparator);
  return FixedText(digits, decimals, decimalSeparator);
}

std::string FormatExponent(long double value, int precision, int exponentDigits,
                           char decimalSeparator) {
  if (const auto text = NonFiniteText(value)) return std::string(*text);
  const int p = ClampPrecision(precision);
  return ExponentText(ToDecimalDigits(value, p, std::nullopt), p, exponentDigits, decimalSeparator);
}

std::string FormatGeneral(long double value, int precision, int exponentDigits,
                          char decimalSeparator) {
  if (const auto text = NonFiniteText(value)) return std::string(*text);
  const int p = ClampPrecision(precision);
  return GeneralText(ToDecimalDigits(value, p, std::nullopt), p, exponentDigits, decimalSeparator);
}

std::string FixedRight(double value, std::uint8_t width, std::uint8_t decimals,
                       char decimalSeparator) {
  std::string text = FormatFixed(value, width, decimals, decimalSeparator);
  // Texts under three characters stay as they are, so tiny widths never pad anything.
  if (text.size() >= 3 && text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace orvane::report
