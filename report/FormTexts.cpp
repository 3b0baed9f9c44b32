#include "report/FormTexts.h"

#include <algorithm>

namespace orvane::report {

namespace {

// Exponent-digit requests above this count as no request at all.
constexpr int kMaxExponentDigits = 4;

int DecimalLength(std::uint64_t magnitude) {
  int length = 1;
  for (; magnitude >= 10; magnitude /= 10) ++length;
  return length;
}

// Writes the decimal digits of `value` backwards, ending before `end`.
void WriteDigitsBefore(char* end, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

char* Extend(std::string& out, std::size_t count) {
  const std::size_t at = out.size();
  out.resize(at + count, '0');
  return out.data() + at;
}

void AppendPowerDigits(std::string& out, int magnitude, int exponentDigits) {
  const int minimum = exponentDigits > kMaxExponentDigits ? 0 : exponentDigits;
  const auto value = static_cast<std::uint64_t>(magnitude);
  const int length = std::max(DecimalLength(value), minimum);
  WriteDigitsBefore(Extend(out, static_cast<std::size_t>(length)) + length, value,
                    DecimalLength(value));
}

void AppendScaledInteger(std::string& out, std::uint64_t scaled, bool negative, int decimals,
                         char separator) {
  const int digits = std::max(DecimalLength(scaled), decimals + 1);
  const int sign = negative ? 1 : 0;
  const int point = decimals > 0 ? 1 : 0;
  char* const text = Extend(out, static_cast<std::size_t>(sign + digits + point));
  if (negative) text[0] = '-';
  char* at = text + sign + digits + point;
  for (int i = 0; i < decimals; ++i) {
    *--at = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  }
  if (point > 0) *--at = separator;
  WriteDigitsBefore(at, scaled, digits - decimals);
}

}  // namespace orvane::report
