#pragma once

#include <array>
#include <optional>
#include <string>

#include "solver/Inputs.h"

namespace orvane::run {

// The length and speed fields, which follow the unit; the viscosity does not.
using UnitTexts = std::array<std::string, solver::kUnitInputs>;

struct UnitSwitchResult {
  bool toMm = true;
  UnitTexts captions;  // Label4, Label5, Label7, Label6, Label9
  UnitTexts texts;     // Edit1 to Edit5; from the failing field on, the texts as they were
  std::optional<std::string> error;  // why the conversion stopped; UnitMm must then stay
};

// The captions the switch writes. They differ from the window's start-up captions on purpose:
// no trailing space and "Uf" for the film speed.
UnitTexts UnitCaptions(bool toMm);

// The unit switch to `target`: each field is read, scaled in extended precision and written
// back in the general form with 15 digits. Stops at the first field that is not a number.
UnitSwitchResult SwitchUnit(solver::Unit target, const UnitTexts& texts, char decimalSeparator);

}  // namespace orvane::run
