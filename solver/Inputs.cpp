#include "solver/Inputs.h"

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

}  // namespace orvane::solver
