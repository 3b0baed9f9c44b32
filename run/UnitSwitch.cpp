#include "run/UnitSwitch.h"

#include "report/NumberForms.h"
#include "run/NumberInput.h"

namespace orvane::run {

using solver::Unit;

namespace {

// The conversion error for a field text, worded like the platform's.
std::string NotAFloatingPointValue(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

}  // namespace

UnitTexts UnitCaptions(bool toMm) {
  UnitTexts captions;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    captions[i] = solver::Caption(solver::kInputs[i], solver::UnitOf(toMm));
  }
  return captions;
}

UnitSwitchResult SwitchUnit(Unit target, const UnitTexts& texts, char decimalSeparator) {
  UnitSwitchResult result;
  result.toMm = target == Unit::kMm;
  result.captions = UnitCaptions(result.toMm);
  result.texts = texts;
  // The product stays extended: a value beyond the double range is written, not refused.
  const long double factor = result.toMm ? solver::kMmPerCm : solver::kCmPerMm;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto value = ParseNumber(texts[i], decimalSeparator);
    if (!value) {
      result.error = NotAFloatingPointValue(texts[i]);
      return result;
    }
    result.texts[i] = report::FormatGeneral(*value * factor, 15, 0, decimalSeparator);
  }
  return result;
}

}  // namespace orvane::run
