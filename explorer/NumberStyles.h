#pragma once

#include <string>
#include <string_view>

#include "charts/ChartLook.h"

// How the window writes each quantity, wherever it shows one: the summary, the sweep table, a
// chart's ticks, legends and read-out. A quantity is known by its unit as the window writes it.
namespace orvane::explorer {

struct NumberStyle {
  const char* quantity;  // in words, for a reader of the table
  std::string_view units[2];
  int digits;  // significant digits of a value
  // Fixed notation for magnitudes in [fixedFrom, scientificFrom), d.dddE+xx outside.
  double fixedFrom;
  double scientificFrom;
};

// The style of the quantity measured in `unit` ("Pa", "mm²/s", "-", "%"; the plain forms
// "mm2/s" and "Pa.s" too); an unknown unit has a general style.
const NumberStyle& StyleOf(std::string_view unit);

// `value` in the style, trailing zeros dropped, with the decimal symbol: 0.0512, 4.81264E+06.
std::string ShownNumber(double value, const NumberStyle& style, char decimalSeparator);
inline std::string ShownNumber(double value, std::string_view unit, char decimalSeparator) {
  return ShownNumber(value, StyleOf(unit), decimalSeparator);
}

// A printf label format for an axis's ticks: the style's notation, chosen by the axis's
// largest magnitude, with the decimals its step needs; decades of a logarithmic axis as "%g"
// writes them where the style is fixed, else as 1E+07.
std::string TickFormat(const NumberStyle& style, const charts::AxisTicks& ticks);

// The unit in the last parentheses of an axis title or heading: "x from the meniscus (mm)"
// gives "mm"; empty when there are none.
std::string_view UnitInTitle(std::string_view title);

// A unit as the window writes it: "mm2/s" as "mm²/s", "cm3" as "cm³", "Pa.s" as "Pa·s". Also
// for a whole text holding units ("Q (mm2/s)").
std::string ShownUnits(std::string text);

}  // namespace orvane::explorer
