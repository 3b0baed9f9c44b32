#include "explorer/ExplorerTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "charts/RunCharts.h"
#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/StudySettings.h"
#include "explorer/SweepView.h"
#include "explorer/TargetRequest.h"
#include "explorer/TargetView.h"
#include "widgets/PngFile.h"

namespace orvane::explorer {

namespace {

bool Settled(const ExplorerModel& model) {
  const ConvergedCase* converged = model.Converged();
  return model.Latest() != nullptr &&
         (converged == nullptr || converged->status != ConvergedCase::Status::kComputing);
}

// Waits for the first case and its converged answers; a run that never ends would otherwise
// hold the tool forever.
void WaitForResult(ExplorerModel& model) {
  if (Settled(model)) return;
  QEventLoop loop;
  const auto quitWhenSettled = [&] {
    if (Settled(model)) loop.quit();
  };
  QObject::connect(&model, &ExplorerModel::resultChanged, &loop, quitWhenSettled);
  QObject::connect(&model, &ExplorerModel::convergedChanged, &loop, quitWhenSettled);
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  loop.exec();
}

bool Save(QWidget& widget, const QDir& dir, const char* name) {
  const QString path = dir.filePath(name);
  if (gui::SavePng(widget.grab().toImage(), path)) return true;
  std::fprintf(stderr, "orvane-explorer: cannot write %s\n", qPrintable(path));
  return false;
}

// Runs a study started by `start` and waits for its end, as WaitForResult does.
template <typename View>
void RunStudy(View& view, const std::function<bool()>& start) {
  QEventLoop loop;
  QObject::connect(&view, &View::ended, &loop, &QEventLoop::quit);
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  if (start()) loop.exec();
}

// The study pages after a small sweep over the gap and the speed, and a thickness target.
bool SaveStudies(ExplorerWindow& window, char separator, const QDir& dir) {
  window.Views()->setCurrentWidget(window.Sweep());
  SweepView& sweep = *window.Sweep();
  sweep.Ask({{"H0", "U"},
             {TypedUnder("0.05:0.25:0.025", separator), TypedUnder("2, 4, 8", separator)},
             false});
  RunStudy(sweep, [&] { return sweep.Run(); });
  bool ok = true;
  for (const auto& [page, name] :
       {std::pair{0, "explorer-sweep-curves.png"}, std::pair{1, "explorer-sweep-cases.png"}}) {
    sweep.ShowResultsPage(page);
    QCoreApplication::processEvents();
    ok = Save(window, dir, name) && ok;
  }
  window.Views()->setCurrentWidget(window.Target());
  TargetView& target = *window.Target();
  target.Ask({TypedUnder("0.05", separator), "", "", ""});
  RunStudy(target, [&] { return target.Run(); });
  QCoreApplication::processEvents();
  ok = Save(window, dir, "explorer-target.png") && ok;
  window.Views()->setCurrentIndex(0);
  return ok;
}

}  // namespace

int WriteScreenshots(ExplorerWindow& window, ExplorerModel& model, const QString& folder,
                     const QString& resultFile) {
  const QDir dir(folder);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "orvane-explorer: cannot create %s\n", qPrintable(folder));
    return 1;
  }
  window.resize(1280, 820);
  window.show();
  if (!resultFile.isEmpty()) {
    if (const auto error = window.OpenFile(resultFile.toStdString())) {
      std::fprintf(stderr, "orvane-explorer: %s\n", error->c_str());
      return 2;
    }
  }
  WaitForResult(model);
  bool ok = true;
  for (int t = 0; t < window.ChartTabs()->count(); ++t) {
    window.ChartTabs()->setCurrentIndex(t);
    QCoreApplication::processEvents();
    const std::string name = charts::kRunCharts[static_cast<std::size_t>(t)].name;
    ok = Save(window, dir, ("explorer-" + name + ".png").c_str()) && ok;
  }
  ok = SaveStudies(window, model.DecimalSeparator(), dir) && ok;
  window.ShowModelPage();
  QCoreApplication::processEvents();
  if (auto* page = window.findChild<QWidget*>("ModelPage")) {
    ok = Save(*page, dir, "explorer-model.png") && ok;
  }
  return ok ? 0 : 1;
}

int WriteIcon(const QString& file) {
  QImage image(64, 64, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0xF4F1EA));
  painter.setPen(QPen(QColor(0x404040), 2));
  painter.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
  // The roll below and the rod above, closing to the nip on the right.
  painter.setPen(QPen(QColor(0x707070), 3));
  painter.drawArc(QRectF(-30, 44, 110, 80), 35 * 16, 110 * 16);
  painter.drawArc(QRectF(30, -26, 60, 60), 200 * 16, 110 * 16);
  // The pressure peak just before the nip.
  QPainterPath peak;
  peak.moveTo(8, 50);
  peak.cubicTo(30, 50, 38, 14, 46, 14);
  peak.cubicTo(50, 14, 52, 40, 54, 50);
  painter.setPen(QPen(QColor(0xD55E00), 3.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(peak);
  painter.end();
  return gui::SavePng(image, file) ? 0 : 1;
}

}  // namespace orvane::explorer
