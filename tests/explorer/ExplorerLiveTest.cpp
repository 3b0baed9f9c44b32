#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QSemaphore>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <string>

#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerRun.h"
#include "explorer/ExplorerWindow.h"
#include "tests/explorer/WindowTestSupport.h"

namespace orvane::explorer {

namespace {

constexpr std::size_t kGap = 1;  // Minimum Gap H0

// The run of the inputs, held at the gate while it is closed: a case still computing.
struct GatedRuns {
  QSemaphore gate;
  std::atomic<bool> closed{false};
  std::atomic<int> runs{0};

  LiveCaseRunner::Compute Compute() {
    return [this](const CaseRequest& request, const std::function<bool()>& cancelled) {
      ++runs;
      if (closed) gate.acquire();
      return RunCase(request.inputs, request.decimalSeparator, cancelled, request.model);
    };
  }
  void Open() {
    closed = false;
    gate.release(1000);
  }
};

bool Computing(ExplorerWindow& window) {
  return window.findChild<QLabel*>("ComputingMark")->isVisible() &&
         window.findChild<QLabel*>("Summary")->text().contains("Computing");
}

}  // namespace

class ExplorerLiveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(test::OwnSettings(settings_)); }

  // The case of a change is computed off the window's thread; while it is, the old summary
  // and charts are greyed under a mark, which goes when the new case is drawn.
  void AChangedCaseIsMarkedUntilDrawn() {
    GatedRuns runs;
    ExplorerModel model('.', runs.Compute(), nullptr);
    ExplorerWindow window(model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(test::RunOfInputs(model));
    QChart* before = test::ChartShown(window, "PressureChart");
    QCOMPARE(before->opacity(), 1.0);
    runs.closed = true;
    model.SetField(kGap, "0.2");
    QVERIFY(model.Computing());
    QTRY_VERIFY_WITH_TIMEOUT(Computing(window), 10000);
    QVERIFY(window.findChild<QChartView*>("PressureChart")->chart()->opacity() < 1.0);
    runs.Open();
    QVERIFY(test::RunOfInputs(model));
    QVERIFY(!model.Computing());
    QVERIFY(!Computing(window));
    QVERIFY(!window.findChild<QLabel*>("ComputingMark")->isVisible());
    QCOMPARE(window.findChild<QChartView*>("PressureChart")->chart()->opacity(), 1.0);
    QCOMPARE(model.Shown()->H0, 0.02);
  }

  // Steps come faster than cases: the newest wins, the steps between are never run, and the
  // last value is the one drawn.
  void FastStepsEndOnTheLastValue() {
    GatedRuns runs;
    ExplorerModel model('.', runs.Compute(), nullptr);
    ExplorerWindow window(model);
    QVERIFY(test::RunOfInputs(model));
    auto* slider = window.findChild<QSlider*>("MinimumGapSlider");
    const int start = slider->value();
    runs.closed = true;
    runs.runs = 0;
    slider->setSliderDown(true);
    for (int step = 1; step <= 20; ++step) slider->setValue(start - 10 * step);
    slider->setSliderDown(false);
    runs.Open();
    QVERIFY(test::RunOfInputs(model));
    const QString last = window.findChild<QLineEdit*>("MinimumGap")->text();
    QCOMPARE(QString::fromStdString(model.ShownInputs()->fields[kGap]), last);
    QCOMPARE(QString::fromStdString(model.Inputs().fields[kGap]), last);
    // The first step's case, held at the gate, and the last one's.
    QVERIFY2(runs.runs <= 2, qPrintable(QString::number(runs.runs)));
  }

  // A change rebuilds the chart shown; a hidden chart is rebuilt when its tab is shown, with
  // the newest case.
  void OnlyTheChartShownIsRebuilt() {
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(test::RunOfInputs(model));
    QChart* gapBefore = test::ChartShown(window, "GapChart");
    QChart* pressureBefore = test::ChartShown(window, "PressureChart");
    model.SetField(kGap, "0.2");
    QVERIFY(test::RunOfInputs(model));
    QVERIFY(window.findChild<QChartView*>("PressureChart")->chart() != pressureBefore);
    QCOMPARE(window.findChild<QChartView*>("GapChart")->chart(), gapBefore);
    QChart* gapAfter = test::ChartShown(window, "GapChart");
    QVERIFY(gapAfter != gapBefore);
    QStringList names;
    for (QAbstractSeries* series : gapAfter->series()) names << series->name();
    QVERIFY2(names.join("|").contains("H0 = 0.2 mm"), qPrintable(names.join("|")));
  }

 private:
  QTemporaryDir settings_;
};

}  // namespace orvane::explorer

QTEST_MAIN(orvane::explorer::ExplorerLiveTest)
#include "ExplorerLiveTest.moc"
