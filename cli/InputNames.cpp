#include "cli/InputNames.h"

#include <algorithm>

namespace orvane::cli {

std::optional<std::size_t> InputIndex(std::string_view name) {
  const auto found = std::find(kInputNames.begin(), kInputNames.end(), name);
  if (found == kInputNames.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kInputNames.begin());
}

std::string InputUnit(std::size_t field, bool unitMm) {
  const std::string length = unitMm ? "mm" : "cm";
  if (field == 4) return length + "/s";
  if (field == 5) return "Pa.s";
  return length;
}

}  // namespace orvane::cli
