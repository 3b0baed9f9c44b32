#pragma once

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "explorer/ExplorerModel.h"
#include "explorer/InputHistory.h"

// What the window's tests share: settings of their own, and waiting for the run of the inputs.
namespace orvane::explorer::test {

// Settings in `folder`, so that a run starts from nothing an earlier one remembered.
inline bool OwnSettings(const QTemporaryDir& folder) {
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  return folder.isValid();
}

// Waits until the case drawn is the one of the inputs now set.
inline bool RunOfInputs(ExplorerModel& model) {
  for (int tries = 0; tries < 20; ++tries) {
    const run::WindowInputs* shown = model.ShownInputs();
    if (shown != nullptr && SameInputs(*shown, model.Inputs())) return true;
    QSignalSpy spy(&model, &ExplorerModel::resultChanged);
    if (!spy.wait(60000)) return false;
  }
  return false;
}

}  // namespace orvane::explorer::test
