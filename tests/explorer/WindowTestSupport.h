#pragma once

#include <QChartView>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerWindow.h"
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

// The chart of the view so named, its tab shown first: a hidden chart is drawn when shown.
inline QChart* ChartShown(ExplorerWindow& window, const QString& name) {
  auto* view = window.findChild<QChartView*>(name);
  if (view == nullptr) return nullptr;
  window.Views()->setCurrentWidget(window.ChartTabs());
  for (int t = 0; t < window.ChartTabs()->count(); ++t) {
    QWidget* page = window.ChartTabs()->widget(t);
    if (page == view || page->isAncestorOf(view)) window.ChartTabs()->setCurrentIndex(t);
  }
  return view->chart();
}

}  // namespace orvane::explorer::test
