#include "explorer/ExplorerInputs.h"

#include <algorithm>
#include <cmath>

namespace orvane::explorer {

namespace {

double Fraction(const InputRow& row, double value) {
  if (row.scale == SliderScale::kLogarithmic) {
    if (!(value > 0)) return 0.0;
    return std::log(value / row.lowCm) / std::log(row.highCm / row.lowCm);
  }
  return (value - row.lowCm) / (row.highCm - row.lowCm);
}

}  // namespace

int SliderPosition(const InputRow& row, double valueCm) {
  const double f = std::clamp(Fraction(row, valueCm), 0.0, 1.0);
  return static_cast<int>(std::lround(f * kSliderSteps));
}

double SliderValue(const InputRow& row, int position) {
  const double f = static_cast<double>(std::clamp(position, 0, kSliderSteps)) / kSliderSteps;
  if (row.scale == SliderScale::kLogarithmic) {
    return row.lowCm * std::pow(row.highCm / row.lowCm, f);
  }
  return row.lowCm + f * (row.highCm - row.lowCm);
}

}  // namespace orvane::explorer
