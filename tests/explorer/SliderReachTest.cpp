#include <QtTest>

#include "explorer/ExplorerInputs.h"

using namespace orvane;
using namespace orvane::explorer;

// The reach of each input's slider as the README gives it, in millimetres: a slider at either
// end sets the value the README names, and a value beyond the reach parks the slider there.
class SliderReachTest : public QObject {
  Q_OBJECT

 private slots:
  void EndsAreTheDocumentedValues_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("lowMm");
    QTest::addColumn<double>("highMm");
    QTest::addColumn<bool>("logarithmic");
    QTest::newRow("L") << "L" << 1.0 << 60.0 << false;
    QTest::newRow("H0") << "H0" << 0.001 << 1.0 << true;
    QTest::newRow("R1") << "R1" << 10.0 << 500.0 << false;
    QTest::newRow("R2") << "R2" << 5.0 << 250.0 << false;
    QTest::newRow("U") << "U" << 0.1 << 1000.0 << true;
    QTest::newRow("mu") << "mu" << 0.01 << 1000.0 << true;
  }

  void EndsAreTheDocumentedValues() {
    QFETCH(QString, input);
    QFETCH(double, lowMm);
    QFETCH(double, highMm);
    QFETCH(bool, logarithmic);
    const auto field = solver::InputIndex(input.toStdString());
    QVERIFY(field);
    const SliderRow& row = kSliderRows[*field];
    const auto mm = [&](double internal) {
      return InternalToTyped(*field, solver::Unit::kMm, internal);
    };
    QVERIFY(qFuzzyCompare(mm(SliderValue(row, 0)), lowMm));
    QVERIFY(qFuzzyCompare(mm(SliderValue(row, kSliderSteps)), highMm));
    // Halfway is the mean on a linear slider and the geometric mean on a logarithmic one.
    const double half = mm(SliderValue(row, kSliderSteps / 2));
    const double expected = logarithmic ? std::sqrt(lowMm * highMm) : (lowMm + highMm) / 2;
    QVERIFY2(qFuzzyCompare(half, expected), qPrintable(QString::number(half)));
    const double toMm = static_cast<double>(
        solver::FromInternal(solver::Unit::kMm, solver::kInputs[*field].dimension));
    QCOMPARE(SliderPosition(row, 2 * highMm / toMm), kSliderSteps);
    QCOMPARE(SliderPosition(row, lowMm / toMm / 2), 0);
  }
};

QTEST_GUILESS_MAIN(SliderReachTest)
#include "SliderReachTest.moc"
