/*
 * Turns digits that are already rounded into general, fixed or exponent text, appended to the
 * caller's string. The digits stand for 0.D x 10^exponent, so a power written after one leading
 * digit is exponent - 1. The general form adds its pieces in order, while the fixed and exponent
 * forms lay down a run of zeros and write over it, which leaves padding zeros wherever no digit
 * lands.
 */
#include "report/DigitTexts.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "report/FormTexts.h"

namespace orvane::report {
namespace {

// Appends `count` characters, '0' until written over, and returns where they begin.
char* Extend(std::string& out, std::size_t count) {
  const std::size_t at = out.size();
  out.resize(at + count, '0');
  // The pointer holds only until `out` grows again, so writing through it must finish before the
  // next append.
  return out.data() + at;
}

void AppendPowerDigits(std::string& out, int magnitude, int exponentDigits) {
  ShortText text;
  PrependPowerDigits(text, magnitude, exponentDigits);
  out += text.View();
}

void AppendPlainGeneral(std::string& out, const DecimalDigits& d, char separator) {
  const auto count = static_cast<std::size_t>(d.count);
  if (d.negative) out += '-';
  // Digits 25 with exponent -1 give 0, the separator, one filler zero and 25: 0.025. A zero value
  // stops after its single 0.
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
  // Digits 12 with exponent 3 need one zero here to become 120.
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

}  // namespace

void AppendGeneralText(std::string& out, const DecimalDigits& d, int precision, int exponentDigits,
                       char separator) {
  // Digits 123 print as 0.000123 at exponent -3, but at -4 they turn scientific with power -5.
  if (d.exponent >= -3 && d.exponent <= precision) {
    AppendPlainGeneral(out, d, separator);
  } else {
    AppendScientificGeneral(out, d, exponentDigits, separator);
  }
}

// Only reached with d.exponent <= precision, so the integer part has at most 18 digits.
void AppendFixedText(std::string& out, const DecimalDigits& d, int decimals, char separator) {
  const std::size_t sign = d.negative ? 1 : 0;
  // A magnitude below one still takes one integer place, for its leading 0.
  const auto integer = static_cast<std::size_t>(std::max(d.exponent, 1));
  const std::size_t fraction = decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0;
  const std::size_t length = sign + integer + fraction;
  char* const text = Extend(out, length);
  if (d.negative) text[0] = '-';
  if (fraction > 0) text[sign + integer] = separator;
  // Digit i weighs 10^(exponent - 1 - i); the digit budget keeps every one inside the text.
  for (int i = 0; i < d.count; ++i) {
    // The extra 1 steps over the separator: digits 25 with exponent -1 and 3 decimals land at
    // offsets 3 and 4 of 0.025.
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
  // Room for `precision` digits and the separator, so d.count must not exceed `precision`.
  char* const mantissa = Extend(out, static_cast<std::size_t>(precision) + 1);
  if (!zero) {
    mantissa[0] = d.digits[0];
    std::copy_n(d.digits.begin() + 1, d.count - 1, mantissa + 2);
  }
  mantissa[1] = separator;
  ShortText exponent;
  // Zero has exponent 0, which would otherwise print as power -1.
  PrependExponentPart(exponent, zero ? 0 : d.exponent - 1, exponentDigits);
  out += exponent.View();
}

}  // namespace orvane::report
