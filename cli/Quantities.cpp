#include "cli/Quantities.h"

namespace orvane::cli {

std::string QuantityUnit(const QuantityInfo& q, bool unitMm) {
  if (q.dimensionless) return "-";
  if (q.lengthPower == 0) return "Pa";
  const std::string length = unitMm ? "mm" : "cm";
  return length + (q.lengthPower == 2 ? "2" : "") + (q.perSecond ? "/s" : "");
}

double InChosenUnit(const QuantityInfo& q, double internal, bool unitMm) {
  if (!unitMm) return internal;
  long double factor = 1.0L;
  for (int i = 0; i < q.lengthPower; ++i) factor *= 10.0L;
  return static_cast<double>(internal * factor);
}

}  // namespace orvane::cli
