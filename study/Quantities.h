#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "solver/ScalarResults.h"

namespace orvane::study {

// The scalar results a study reports, in one order for the summary, `converge` and plots.
enum class Quantity : std::size_t { kQ, kHp, kHpRatio, kPmax, kXPmax, kW };
inline constexpr std::size_t kQuantityCount = 6;

struct QuantityInfo {
  Quantity quantity;
  const char* name;  // "Hp/H0"
  int lengthPower;   // cm to the chosen unit: the length factor to this power
  bool perSecond;
  bool dimensionless;               // written (-)
  const char* fixedUnit = nullptr;  // a unit that no length choice changes ("N/m")
};

inline constexpr std::array<QuantityInfo, kQuantityCount> kQuantities = {{
    {Quantity::kQ, "Q", 2, true, false},
    {Quantity::kHp, "Hp", 1, false, false},
    {Quantity::kHpRatio, "Hp/H0", 0, false, true},
    {Quantity::kPmax, "Pmax", 0, false, false},
    {Quantity::kXPmax, "x(Pmax)", 1, false, false},
    {Quantity::kW, "W", 0, false, false, "N/m"},
}};

// "mm2/s", "mm", "-", "Pa", ... in the chosen unit.
std::string QuantityUnit(const QuantityInfo& q, bool unitMm);

// A value in internal units (cm, Pa) brought to the chosen unit, scaled in extended precision
// and rounded once.
double InChosenUnit(const QuantityInfo& q, double internal, bool unitMm);

// A set of values, one per quantity, in internal units.
using QuantityValues = std::array<double, kQuantityCount>;

// The scalar results in the order of the quantities.
inline QuantityValues ValuesOf(const solver::ScalarResults& r) {
  return {r.Q, r.Hp, r.HpRatio, r.Pmax, r.XPmax, r.W};
}

// The scalar results from values in the order of the quantities: ValuesOf undone.
inline solver::ScalarResults ResultsOf(const QuantityValues& v) {
  return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

}  // namespace orvane::study
