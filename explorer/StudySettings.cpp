#include "explorer/StudySettings.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstddef>

#include "explorer/SweepView.h"
#include "explorer/TargetRequest.h"
#include "explorer/TargetView.h"

namespace orvane::explorer {

namespace {

// Texts kept as lists of this length; any other stored list is from another version.
constexpr int kSweepTexts = 4;
constexpr int kTargetTexts = 4;

// A field's text under `separator` brought back to its form under '.', as it is stored.
std::string Dotted(std::string typed, char separator) {
  if (separator != ',') return typed;
  std::replace(typed.begin(), typed.end(), ',', '.');
  std::replace(typed.begin(), typed.end(), ';', ',');
  return typed;
}

QString Stored(const std::string& typed, char separator) {
  return QString::fromStdString(Dotted(typed, separator));
}

// A goal by the command line's name for it, so that the stored word outlives a reordering.
struct GoalName {
  study::TargetGoal goal;
  const char* name;
};
constexpr std::array<GoalName, 2> kGoalNames = {{
    {study::TargetGoal::kHp, "hp"},
    {study::TargetGoal::kPmaxBelow, "pmax-below"},
}};

QString GoalWord(study::TargetGoal goal) {
  for (const GoalName& row : kGoalNames) {
    if (row.goal == goal) return row.name;
  }
  return kGoalNames.front().name;
}

// A word no goal has (a damaged or newer settings file) gives the start-up goal.
study::TargetGoal GoalOf(const QString& word) {
  for (const GoalName& row : kGoalNames) {
    if (word == row.name) return row.goal;
  }
  return TargetAsked{}.goal;
}

}  // namespace

std::string TypedUnder(std::string dotted, char separator) {
  if (separator != ',') return dotted;
  std::replace(dotted.begin(), dotted.end(), ',', ';');
  std::replace(dotted.begin(), dotted.end(), '.', ',');
  return dotted;
}

void SaveStudyFields(QSettings& settings, const SweepView& sweep, const TargetView& target,
                     char separator) {
  const SweepAsked s = sweep.Asked();
  settings.setValue(
      "sweep/fields",
      QStringList{QString::fromStdString(s.names[0]), Stored(s.values[0], separator),
                  QString::fromStdString(s.names[1]), Stored(s.values[1], separator)});
  settings.setValue("sweep/converged", s.converged);
  const TargetAsked t = target.Asked();
  QStringList texts;
  for (const std::string* text : {&t.hp, &t.from, &t.to, &t.tolerance}) {
    texts << Stored(*text, separator);
  }
  settings.setValue("target/fields", texts);
  settings.setValue("target/goal", GoalWord(t.goal));
  settings.setValue("target/adjust", QString::fromStdString(t.adjust));
  settings.setValue("target/converged", t.converged);
}

void RestoreStudyFields(const QSettings& settings, SweepView& sweep, TargetView& target,
                        char separator) {
  const QStringList s = settings.value("sweep/fields").toStringList();
  if (s.size() == kSweepTexts) {
    const auto typed = [&](int at) { return TypedUnder(s[at].toStdString(), separator); };
    sweep.Ask({{s[0].toStdString(), s[2].toStdString()},
               {typed(1), typed(3)},
               settings.value("sweep/converged", false).toBool()});
  }
  const QStringList t = settings.value("target/fields").toStringList();
  if (t.size() == kTargetTexts) {
    std::array<std::string, kTargetTexts> typed;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      typed[i] = TypedUnder(t[static_cast<int>(i)].toStdString(), separator);
    }
    const TargetAsked start;
    target.Ask({typed[0], typed[1], typed[2], typed[3],
                GoalOf(settings.value("target/goal").toString()),
                settings.value("target/adjust", QString::fromStdString(start.adjust))
                    .toString()
                    .toStdString(),
                settings.value("target/converged", start.converged).toBool()});
  }
}

}  // namespace orvane::explorer
