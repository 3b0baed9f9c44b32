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

namespace orvane::report {
namespace {

constexpr int kMaxDigits = 18;
constexpr int kMinPrecision = 2;
// Exponent-digit requests above this count as no request at all.
constexpr int kMaxExponentDigits = 4;

using DigitArray = std::array<char, kMaxDigits>;

// The digits a form writes: magnitude 0.D x 10^exponent, D without leading or trailing zeros.
// A value that counts as zero has no digits, exponent 0 and no sign. Straight from the
// conversion, D holds all 18 rounded digits, trailing zeros included.
struct DecimalDigits {
  DigitArray digits{};
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

int ClampPrecision(int precision) {
  return std::clamp(precision, kMinPrecision, kMaxDigits);
}

std::optional<std::string_view> NonFiniteText(long double value) {
  if (std::isnan(value)) return "NAN";  // never signed, whatever the sign bit says
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return std::nullopt;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads the exponent after the 'e' at `at`: an optional sign, then decimal digits.
int ParseExponent(std::string_view text, std::size_t at) {
  ++at;  // the 'e'
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && !IsDigit(text[at])) ++at;
  int exponent = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) exponent = exponent * 10 + (text[at] - '0');
  return negative ? -exponent : exponent;
}

// Reads "d<point>ddd...e<sign>xx" from printf. Anything that is not a digit before the 'e' is
// skipped, because printf writes the decimal point of the C library's current locale, which
// the GUI may switch to a comma (or to a multi-byte point).
DecimalDigits ParsePrintfScientific(std::string_view text) {
  DecimalDigits result;
  result.digits.fill('0');
  result.count = kMaxDigits;
  std::size_t at = 0;
  for (int count = 0; at < text.size() && text[at] != 'e'; ++at) {
    if (IsDigit(text[at]) && count < kMaxDigits) result.digits[count++] = text[at];
  }
  result.exponent = ParseExponent(text, at) + 1;
  return result;
}

// to_chars always writes "d.ddddddddddddddddde<sign>xx", so the digits sit at fixed places.
DecimalDigits ParseToCharsScientific(std::string_view text) {
  constexpr std::size_t kExponentAt = kMaxDigits + 1;
  DecimalDigits result;
  result.count = kMaxDigits;
  result.digits[0] = text[0];
  std::copy_n(text.begin() + 2, kMaxDigits - 1, result.digits.begin() + 1);
  result.exponent = ParseExponent(text, kExponentAt) + 1;
  return result;
}

bool IsDouble(long double magnitude) {
  // The range check comes first so that narrowing never overflows.
  return magnitude <= DBL_MAX &&
         static_cast<long double>(static_cast<double>(magnitude)) == magnitude;
}

// Exact conversion rounded to 18 significant digits, ties to even. Both library routes are
// exact and give the same digits; to_chars is several times faster and locale-free but only
// takes doubles, which are nearly all the values the report writes.
DecimalDigits RoundTo18Digits(long double magnitude) {
  std::array<char, 64> buffer{};
  if (IsDouble(magnitude)) {
    const char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(magnitude),
                      std::chars_format::scientific, kMaxDigits - 1)
            .ptr;
    return ParseToCharsScientific(std::string_view(buffer.data(), end));
  }
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.17Le", magnitude);
  const int used = std::clamp(length, 0, static_cast<int>(buffer.size()) - 1);
  return ParsePrintfScientific(std::string_view(buffer.data(), static_cast<std::size_t>(used)));
}

// Keeps `keep` of the 18 digits, rounding half up on the first digit cut off. Deciding on the
// 18-digit string rather than on the exact value is what turns 2.675L (just below 2.675) into
// 2.68.
void KeepDigits(DecimalDigits& d, long long keep) {
  if (keep < 0) {
    d = {};
    return;
  }
  const int kept = static_cast<int>(std::min<long long>(keep, kMaxDigits));
  const bool roundUp = kept < kMaxDigits && d.digits[kept] >= '5';
  d.count = kept;
  if (roundUp) {
    int i = kept - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d = {};
}

// `decimals` limits the digits after the point (fixed form); without it `precision` digits stay.
DecimalDigits ToDecimalDigits(long double value, int precision, std::optional<int> decimals) {
  if (value == 0) return {};
  DecimalDigits result = RoundTo18Digits(std::fabs(value));
  // value is neither zero nor NaN here, so a comparison gives the sign (and is cheaper than
  // signbit, which on the x87 stalls on its status word).
  result.negative = value < 0;
  long long keep = precision;
  if (decimals) keep = std::min(static_cast<long long>(result.exponent) + *decimals, keep);
  KeepDigits(result, keep);
  return result;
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
