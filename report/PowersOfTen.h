#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace orvane::report {

// 10^0 to 10^19, every power of ten that 64 bits hold.
inline constexpr int kMaxPowerOfTen64 = 19;

inline constexpr std::array<std::uint64_t, kMaxPowerOfTen64 + 1> kPowerOfTen64 = [] {
  std::array<std::uint64_t, kMaxPowerOfTen64 + 1> powers{};
  std::uint64_t p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// The number of decimal digits of v, 0 for zero: floor(bits * log10(2)) from the bit length, or
// one more.
inline int DecimalDigitCount(std::uint64_t v) {
  const int guess = (std::bit_width(v) * 1233) >> 12;
  return guess + (v >= kPowerOfTen64[static_cast<std::size_t>(guess)] ? 1 : 0);
}

}  // namespace orvane::report
