#include "explorer/ExplorerInputs.h"

#include <algorithm>
#include <cmath>

#include "explorer/NumberStyles.h"

namespace orvane::explorer {

namespace {

double Fraction(const SliderRow& row, double value) {
  if (row.scale == SliderScale::kLogarithmic) {
    if (!(value > 0)) return 0.0;
    return std::log(value / row.lowCm) / std::log(row.highCm / row.lowCm);
  }
  return (value - row.lowCm) / (row.highCm - row.lowCm);
}

}  // namespace

int SliderPosition(const SliderRow& row, double valueCm) {
  const double f = std::clamp(Fraction(row, valueCm), 0.0, 1.0);
  return static_cast<int>(std::lround(f * kSliderSteps));
}

double SliderValue(const SliderRow& row, int position) {
  const double f = static_cast<double>(std::clamp(position, 0, kSliderSteps)) / kSliderSteps;
  if (row.scale == SliderScale::kLogarithmic) {
    return row.lowCm * std::pow(row.highCm / row.lowCm, f);
  }
  return row.lowCm + f * (row.highCm - row.lowCm);
}

std::string InputSymbol(std::size_t field) {
  const std::string title = kSliderRows[field].title;
  return title.substr(title.rfind(' ') + 1);
}

std::string InputUnit(std::size_t field, solver::Unit unit) {
  return ShownUnits(solver::UnitName(solver::kInputs[field], unit));
}

double TypedToInternal(std::size_t field, solver::Unit unit, long double typed) {
  return static_cast<double>(typed * solver::ToInternal(unit, solver::kInputs[field].dimension));
}

double InternalToTyped(std::size_t field, solver::Unit unit, double internal) {
  return static_cast<double>(internal *
                             solver::FromInternal(unit, solver::kInputs[field].dimension));
}

}  // namespace orvane::explorer
