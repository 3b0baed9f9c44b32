#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>

#include "app/RunSequence.h"
#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerWindow.h"
#include "solver/Inputs.h"
#include "tests/support/TestSupport.h"

namespace orvane::explorer {

namespace {

bool NextResult(ExplorerModel& model) {
  QSignalSpy spy(&model, &ExplorerModel::resultChanged);
  return spy.wait(60000);
}

// The calculator's file for the same inputs, written by the run sequence itself.
std::string CalculatorFile(const app::WindowInputs& inputs, char sep, const std::string& path) {
  app::WindowInputs run = inputs;
  run.saveFileName = path;
  solver::CalculationState state;
  test::RecordingNotifier notifier;
  app::RunCalculation(state, run, sep, notifier);
  return test::ReadBytes(path);
}

}  // namespace

class ExplorerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void SavedFilesAreTheCalculatorsBytes_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("mm");
    QTest::newRow("mm .") << QChar('.') << true;
    QTest::newRow("cm ,") << QChar(',') << false;
  }
  void SavedFilesAreTheCalculatorsBytes() {
    QFETCH(QChar, separator);
    QFETCH(bool, mm);
    const char sep = separator.toLatin1();
    const test::TempDir dir;
    ExplorerModel model(sep);
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    if (!mm) QVERIFY(!model.SetUnitMm(false).has_value());
    window.findChild<QLineEdit*>("BeadWidth")->clear();
    QTest::keyClicks(window.findChild<QLineEdit*>("BeadWidth"), mm ? "30" : "3");
    QTRY_COMPARE_WITH_TIMEOUT(model.Shown()->N, 3000, 60000);

    QVERIFY(!window.SaveResultFileTo(dir.File("explorer.txt")).has_value());
    const std::string expected = CalculatorFile(model.Inputs(), sep, dir.File("calc.txt"));
    QCOMPARE(test::SplitCrLfLines(expected).size(), std::size_t{3018});
    QVERIFY(test::ReadBytes(dir.File("explorer.txt")) == expected);

    // The saved file opens again and shows the same case.
    QVERIFY(!window.OpenFile(dir.File("explorer.txt")).has_value());
    QCOMPARE(model.Shown()->N, 3000);
    QCOMPARE(model.UnitMm(), mm);
  }

  void ExportsAndRefusals() {
    const test::TempDir dir;
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    QVERIFY(!window.ExportCsvTo(dir.File("grid.csv")).has_value());
    const std::string csv = test::ReadBytes(dir.File("grid.csv"));
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), std::ptrdiff_t{4002});
    for (const char* name : {"chart.png", "chart.svg"}) {
      QVERIFY(!window.ExportChartTo(dir.File(name)).has_value());
    }
    QImage png;
    QVERIFY(png.load(QString::fromStdString(dir.File("chart.png"))));
    QVERIFY(test::ReadBytes(dir.File("chart.svg")).find("<svg") != std::string::npos);
    QVERIFY(window.ExportChartTo(dir.File("chart.jpg")).has_value());

    test::WriteBytes(dir.File("bad.txt"), "\r\n[OPERATING CONDITION]\r\nx\r\n");
    const auto error = window.OpenFile(dir.File("bad.txt"));
    QVERIFY(error.has_value());
    QVERIFY(error->find("line 3: expected") != std::string::npos);
    const auto saveError = window.SaveResultFileTo(dir.File("no/such/folder/r.txt"));
    QCOMPARE(saveError.value_or(""), std::string("File can not open!"));
  }

  // The converged answers reach the panel after the case, without a change of input.
  void TheSummaryShowsTheConvergedValues() {
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QSignalSpy converged(&model, &ExplorerModel::convergedChanged);
    QVERIFY(converged.wait(60000));
    const QString summary = window.findChild<QLabel*>("Summary")->text();
    QVERIFY(summary.contains("Converged Hp/H0"));
    QVERIFY(summary.contains("0.666306 (-0.082 %)"));
  }

  // Captions and units are the calculator's in either unit, and a slider writes its value in
  // the unit shown.
  void CaptionsAndUnitsAreTheCalculators_data() {
    QTest::addColumn<bool>("mm");
    QTest::addColumn<QString>("gapCaption");
    QTest::addColumn<QString>("speedUnit");
    QTest::addColumn<QString>("gapAtTop");
    QTest::newRow("mm") << true << "Minimum Gap H0 (mm)"
                        << "mm/s"
                        << "1";
    QTest::newRow("cm") << false << "Minimum Gap H0 (cm)"
                        << "cm/s"
                        << "0.1";
  }
  void CaptionsAndUnitsAreTheCalculators() {
    QFETCH(bool, mm);
    QFETCH(QString, gapCaption);
    QFETCH(QString, speedUnit);
    QFETCH(QString, gapAtTop);
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    QVERIFY(!model.SetUnitMm(mm).has_value());
    QCOMPARE(window.findChild<QLabel*>("MinimumGapCaption")->text(), gapCaption);
    QCOMPARE(window.findChild<QLabel*>("FilmSpeedUnit")->text(), speedUnit);
    for (std::size_t i = 0; i < kInputCount; ++i) {
      const auto caption = solver::Caption(solver::kInputs[i], solver::UnitOf(mm));
      QCOMPARE(window.findChild<QLabel*>(QString(kSliderRows[i].name) + "Caption")->text(),
               QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    window.findChild<QSlider*>("MinimumGapSlider")->setValue(kSliderSteps);
    QCOMPARE(window.findChild<QLineEdit*>("MinimumGap")->text(), gapAtTop);
    QVERIFY(NextResult(model));
    QCOMPARE(model.Shown()->H0, 0.1);
  }

  // The logarithmic gap slider writes its value into the field and runs it.
  void ASliderDrivesItsField() {
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    auto* slider = window.findChild<QSlider*>("MinimumGapSlider");
    auto* field = window.findChild<QLineEdit*>("MinimumGap");
    QVERIFY(slider != nullptr && field != nullptr);
    slider->setValue(kSliderSteps);  // the top of the reach: 0.1 cm = 1 mm
    QCOMPARE(field->text(), QString("1"));
    QVERIFY(NextResult(model));
    QCOMPARE(model.Shown()->H0, 0.1);
    slider->setValue(0);
    QCOMPARE(field->text(), QString("0.001"));
  }
};

}  // namespace orvane::explorer

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::explorer::ExplorerWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ExplorerWindowTest.moc"
