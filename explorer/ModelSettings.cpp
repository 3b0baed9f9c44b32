#include "explorer/ModelSettings.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

namespace orvane::explorer {

namespace {

std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

}  // namespace

void SaveModelTexts(QSettings& settings, const ModelTexts& texts, char separator) {
  QStringList chosen;
  for (const bool on : texts.chosen) chosen << (on ? "1" : "0");
  QStringList fields;
  for (const std::string& text : texts.fields) {
    fields << QString::fromStdString(Replaced(text, separator, '.'));
  }
  settings.setValue("model/on", texts.on);
  settings.setValue("model/chosen", chosen);
  settings.setValue("model/fields", fields);
}

ModelTexts RestoredModelTexts(const QSettings& settings, const ModelTexts& fallback,
                              char separator) {
  const QStringList chosen = settings.value("model/chosen").toStringList();
  const QStringList fields = settings.value("model/fields").toStringList();
  if (chosen.size() != static_cast<int>(kModelChoiceCount) ||
      fields.size() != static_cast<int>(kModelFieldCount)) {
    return fallback;
  }
  ModelTexts texts;
  texts.on = settings.value("model/on", false).toBool();
  for (std::size_t c = 0; c < kModelChoiceCount; ++c) {
    texts.chosen[c] = chosen[static_cast<int>(c)] == "1";
  }
  for (std::size_t i = 0; i < kModelFieldCount; ++i) {
    texts.fields[i] = Replaced(fields[static_cast<int>(i)].toStdString(), '.', separator);
  }
  return texts;
}

}  // namespace orvane::explorer
