#include "solver/Inputs.h"

#include <algorithm>

namespace orvane::solver {

std::string_view LengthUnitName(Unit unit) {
  return unit == Unit::kMm ? "mm" : "cm";
}

std::string UnitName(const InputRow& input, Unit unit) {
  switch (input.dimension) {
    case Dimension::kLength:
      return std::string(LengthUnitName(unit));
    case Dimension::kSpeed:
      return std::string(LengthUnitName(unit)) + "/s";
    case Dimension::kViscosity:
      break;
  }
  return "Pa.s";
}

std::optional<std::size_t> InputIndex(std::string_view name) {
  const auto found = std::find_if(kInputs.begin(), kInputs.end(),
                                  [&](const InputRow& input) { return input.name == name; });
  if (found == kInputs.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kInputs.begin());
}

}  // namespace orvane::solver
