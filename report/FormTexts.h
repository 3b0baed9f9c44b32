#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "report/DecimalDigits.h"
#include "report/PowersOfTen.h"

// Pieces of the number forms' texts. The pieces every number takes are defined here, so that
// the forms inline them: calls cost as much as the work.
namespace orvane::report {

// Exponent-digit requests above this count as no request at all.
inline constexpr int kMaxExponentDigits = 4;

// A precision request outside 2 to kMaxDigits digits counts as the nearest of them.
inline constexpr int kMinPrecision = 2;

inline int ClampPrecision(int precision) {
  return std::clamp(precision, kMinPrecision, kMaxDigits);
}

// "00" to "99": two digits per division halve the chain of dependent divisions.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// A number's text, written backwards from its end in a fixed array: no allocation, and the
// whole text reaches the caller's buffer in one append.
class ShortText {
 public:
  // A number's text takes at most 45 characters; padding, up to the widest FixedRight.
  static constexpr std::size_t kCapacity = 320;

  void Prepend(char c) { data_[--begin_] = c; }

  // The last `count` decimal digits of `value`, with leading zeros where it runs out; returns
  // the digits left, value / 10^count.
  std::uint64_t PrependDigits(std::uint64_t value, int count) {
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

  // Spaces in front up to `width` (at most the capacity) characters.
  void PadTo(std::size_t width) {
    while (View().size() < width) Prepend(' ');
  }

  std::string_view View() const { return {data_.data() + begin_, kCapacity - begin_}; }

 private:
  std::array<char, kCapacity> data_;
  std::size_t begin_ = kCapacity;
};

// The decimal digits of `magnitude`, at least one (for zero too).
inline int DecimalLength(std::uint64_t magnitude) {
  return std::max(DecimalDigitCount(magnitude), 1);
}

// The magnitude of a power of ten with leading zeros up to `exponentDigits` digits; a request
// above 4 counts as none, and at least one digit is written.
inline void PrependPowerDigits(ShortText& text, int magnitude, int exponentDigits) {
  const int minimum = exponentDigits > kMaxExponentDigits ? 0 : exponentDigits;
  const auto value = static_cast<std::uint64_t>(magnitude);
  text.PrependDigits(value, std::max(DecimalLength(value), minimum));
}

// "E", the sign ("+" for zero) and the magnitude of `power` as above.
inline void PrependExponentPart(ShortText& text, int power, int exponentDigits) {
  PrependPowerDigits(text, std::abs(power), exponentDigits);
  text.Prepend(power < 0 ? '-' : '+');
  text.Prepend('E');
}

}  // namespace orvane::report
