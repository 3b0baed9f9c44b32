#include "explorer/InputSettings.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <string>

#include "run/UnitSwitch.h"
#include "solver/Inputs.h"

namespace orvane::explorer {

namespace {

std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// The input stored at `stored` of the settings' list: by its name where names were kept with
// the texts, else the input at that place; kInputCount where none is.
std::size_t InputAt(int stored, const QStringList& names, bool byName) {
  if (!byName) return static_cast<std::size_t>(stored);
  const std::string name = names[stored].toStdString();
  const auto found = std::find_if(solver::kInputs.begin(), solver::kInputs.end(),
                                  [&](const solver::InputRow& row) { return row.name == name; });
  return static_cast<std::size_t>(found - solver::kInputs.begin());
}

// The start-up texts retyped in `unit`, as the unit switch writes them.
run::WindowInputs InUnit(run::WindowInputs inputs, solver::Unit unit, char separator) {
  if (unit == inputs.unit) return inputs;
  run::UnitTexts texts;
  std::copy_n(inputs.fields.begin(), texts.size(), texts.begin());
  const run::UnitSwitchResult switched = run::SwitchUnit(unit, texts, separator);
  if (!switched.error)
    std::copy(switched.texts.begin(), switched.texts.end(), inputs.fields.begin());
  inputs.unit = unit;
  return inputs;
}

}  // namespace

void SaveInputTexts(QSettings& settings, const run::WindowInputs& inputs, char separator) {
  QStringList names;
  QStringList fields;
  for (std::size_t i = 0; i < solver::kInputCount; ++i) {
    names << QString::fromUtf8(solver::kInputs[i].name.data(),
                               static_cast<qsizetype>(solver::kInputs[i].name.size()));
    fields << QString::fromStdString(Replaced(inputs.fields[i], separator, '.'));
  }
  settings.setValue("inputs/names", names);
  settings.setValue("inputs/fields", fields);
  settings.setValue("inputs/unitMm", inputs.unit == solver::Unit::kMm);
}

run::WindowInputs RestoredInputTexts(const QSettings& settings, const run::WindowInputs& startUp,
                                     char separator) {
  const bool mm = settings.value("inputs/unitMm", startUp.unit == solver::Unit::kMm).toBool();
  run::WindowInputs inputs = InUnit(startUp, solver::UnitOf(mm), separator);
  const QStringList fields = settings.value("inputs/fields").toStringList();
  const QStringList names = settings.value("inputs/names").toStringList();
  const bool byName = names.size() == fields.size();
  for (int s = 0; s < fields.size(); ++s) {
    const std::size_t i = InputAt(s, names, byName);
    if (i >= solver::kInputCount) continue;
    inputs.fields[i] = Replaced(fields[s].toStdString(), '.', separator);
  }
  return inputs;
}

}  // namespace orvane::explorer
