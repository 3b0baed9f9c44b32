#pragma once

#include "solver/Inputs.h"

namespace orvane::app {

// The items of the Unit radio group: 0 is "  mm", 1 is "  cm", -1 no selection. A run works
// in millimetres only on item 0, while the switch converts to centimetres only on item 1; with
// no selection the two therefore differ.
constexpr solver::Unit RunUnit(int itemIndex) {
  return itemIndex == 0 ? solver::Unit::kMm : solver::Unit::kCm;
}

constexpr solver::Unit SwitchTarget(int itemIndex) {
  return itemIndex == 1 ? solver::Unit::kCm : solver::Unit::kMm;
}

}  // namespace orvane::app
