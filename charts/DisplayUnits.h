#pragma once

#include <string>

// The length unit a chart is drawn in, and numbers for legends without spurious digits.
namespace orvane::charts {

struct LengthUnit {
  double perCm = 10.0;  // internal cm to this unit
  std::string name = "mm";
};

LengthUnit LengthUnitFor(bool unitMm);

// At most `significant` significant digits, trailing zeros dropped: 38.5, 0.0001, 2.5e-06.
std::string ShortNumber(double value, int significant = 4);

}  // namespace orvane::charts
