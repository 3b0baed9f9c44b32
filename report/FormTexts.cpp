#include "report/FormTexts.h"

#include <algorithm>
#include <cstdlib>

namespace orvane::report {

namespace {

// Exponent-digit requests above this count as no request at all.
constexpr int kMaxExponentDigits = 4;

// "00" to "99": two digits per division halve the chain of dependent divisions.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

int DecimalLength(std::uint64_t magnitude) {
  int length = 1;
  for (; magnitude >= 10; magnitude /= 10) ++length;
  return length;
}

void PrependPowerDigits(ShortText& text, int magnitude, int exponentDigits) {
  const int minimum = exponentDigits > kMaxExponentDigits ? 0 : exponentDigits;
  const auto value = static_cast<std::uint64_t>(magnitude);
  text.PrependDigits(value, std::max(DecimalLength(value), minimum));
}

}  // namespace

std::uint64_t ShortText::PrependDigits(std::uint64_t value, int count) {
  for (; count >= 2; count -= 2) {
    const auto pair = static_cast<std::size_t>(2 * (value % 100));
    value /= 100;
    Prepend(kDigitPairs[pair + 1]);
    Prepend(kDigitPairs[pair]);
  }
  if (count > 0) {
    Prepend(static_cast<char>('0' + value % 10));
    value /= 10;
  }
  return value;
}

void PrependScaledInteger(ShortText& text, std::uint64_t scaled, bool negative, int decimals,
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

void PrependExponentPart(ShortText& text, int power, int exponentDigits) {
  PrependPowerDigits(text, std::abs(power), exponentDigits);
  text.Prepend(power < 0 ? '-' : '+');
  text.Prepend('E');
}

char* Extend(std::string& out, std::size_t count) {
  const std::size_t at = out.size();
  out.resize(at + count, '0');
  return out.data() + at;
}

void AppendPowerDigits(std::string& out, int magnitude, int exponentDigits) {
  ShortText text;
  PrependPowerDigits(text, magnitude, exponentDigits);
  out += text.View();
}

}  // namespace orvane::report
