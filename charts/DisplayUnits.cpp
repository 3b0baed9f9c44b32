#include "charts/DisplayUnits.h"

#include <array>
#include <charconv>
#include <cmath>

namespace orvane::charts {

LengthUnit LengthUnitFor(bool unitMm) {
  return unitMm ? LengthUnit{10.0, "mm"} : LengthUnit{1.0, "cm"};
}

std::string ShortNumber(double value, int significant) {
  // A grid remainder of 1e-16 is a zero to the reader.
  if (std::fabs(value) < 1e-12) value = 0.0;
  std::array<char, 40> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::general, significant);
  return std::string(text.data(), end.ptr);
}

}  // namespace orvane::charts
