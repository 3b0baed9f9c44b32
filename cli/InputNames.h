#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::cli {

// The six inputs in the order of the window's fields, by the names the options use.
inline constexpr std::array<std::string_view, 6> kInputNames = {"L", "H0", "R1", "R2", "U", "mu"};
inline constexpr std::size_t kGapField = 1;

std::optional<std::size_t> InputIndex(std::string_view name);

// The unit in which the input of `field` is typed: "mm", "cm", "mm/s", "cm/s" or "Pa.s".
std::string InputUnit(std::size_t field, bool unitMm);

}  // namespace orvane::cli
