#include "study/Quantities.h"

#include "solver/Inputs.h"

namespace orvane::study {

std::string QuantityUnit(const QuantityInfo& q, bool unitMm) {
  if (q.fixedUnit != nullptr) return q.fixedUnit;
  if (q.dimensionless) return "-";
  if (q.lengthPower == 0) return "Pa";
  const std::string length(solver::LengthUnitName(solver::UnitOf(unitMm)));
  return length + (q.lengthPower == 2 ? "2" : "") + (q.perSecond ? "/s" : "");
}

double InChosenUnit(const QuantityInfo& q, double internal, bool unitMm) {
  if (!unitMm) return internal;
  long double factor = 1.0L;
  for (int i = 0; i < q.lengthPower; ++i) factor *= solver::LengthFromCm(solver::Unit::kMm);
  return static_cast<double>(internal * factor);
}

}  // namespace orvane::study
