#pragma once

#include <array>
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

}  // namespace orvane::report
