#include "app/UnitSwitch.h"

#include "app/NumberInput.h"
#include "report/NumberForms.h"

namespace orvane::app {

UnitTexts UnitCaptions(bool toMm) {
  if (toMm) {
    return {"Bead Width L (mm)", "Minimum Gap H0 (mm)", "Roll Radius R1 (mm)",
            "Coater Rod Radius R2 (mm)", "Base Film Speed Uf (mm/s)"};
  }
  return {"Bead Width L (cm)", "Minimum Gap H0 (cm)", "Roll Radius R1 (cm)",
          "Coater Rod Radius R2 (cm)", "Base Film Speed Uf (cm/s)"};
}

UnitSwitchResult SwitchUnit(int itemIndex, const UnitTexts& texts, char decimalSeparator) {
  UnitSwitchResult result;
  result.toMm = itemIndex != 1;
  result.captions = UnitCaptions(result.toMm);
  result.texts = texts;
  // The product stays extended: a value beyond the double range is written, not refused.
  const long double factor = result.toMm ? 10.0L : 0.1L;
  for (std::size_t i = 0; i < kUnitFields; ++i) {
    const auto value = ParseNumber(texts[i], decimalSeparator);
    if (!value) {
      result.error = NotAFloatingPointValue(texts[i]);
      return result;
    }
    result.texts[i] = report::FormatGeneral(*value * factor, 15, 0, decimalSeparator);
  }
  return result;
}

std::string NotAFloatingPointValue(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

}  // namespace orvane::app
