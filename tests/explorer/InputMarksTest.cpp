// What the window says about the fields it shows: numbers still being typed, text that is no
// number, and the field a failed case points at.
#include <QtTest>

#include "explorer/ExplorerRun.h"
#include "explorer/InputMarks.h"
#include "explorer/TypedNumber.h"

namespace orvane::explorer {

namespace {

run::WindowInputs StartUp() {
  return run::StartUpInputs('.');
}

std::array<std::string, kInputCount> Typed(const run::WindowInputs& inputs) {
  return inputs.fields;
}

}  // namespace

class InputMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void TypedTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("hint");
    const int number = static_cast<int>(TypedState::kNumber);
    const int unfinished = static_cast<int>(TypedState::kUnfinished);
    const int notNumber = static_cast<int>(TypedState::kNotANumber);
    QTest::newRow("0.15") << "0.15" << QChar('.') << number << "";
    QTest::newRow("spaces") << " 40 " << QChar('.') << number << "";
    QTest::newRow("1e-3") << "1e-3" << QChar('.') << number << "";
    QTest::newRow("0.") << "0." << QChar('.') << unfinished << "";
    QTest::newRow("0,") << "0," << QChar(',') << unfinished << "";
    QTest::newRow("1e") << "1e" << QChar('.') << unfinished << "";
    QTest::newRow("1e-") << "1e-" << QChar('.') << unfinished << "";
    QTest::newRow("-") << "-" << QChar('.') << unfinished << "";
    QTest::newRow("empty") << "" << QChar('.') << unfinished << "";
    QTest::newRow("abc") << "abc" << QChar('.') << notNumber << "";
    QTest::newRow("1.2.") << "1.2." << QChar('.') << notNumber << "";
    QTest::newRow("point under comma")
        << "0.2" << QChar(',') << notNumber << "the decimal symbol here is ',', not '.'";
    QTest::newRow("comma under point")
        << "4,5" << QChar('.') << notNumber << "the decimal symbol here is '.', not ','";
  }
  void TypedTexts() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(int, state);
    QFETCH(QString, hint);
    const TypedCheck check = CheckTyped(text.toStdString(), separator.toLatin1());
    QCOMPARE(static_cast<int>(check.state), state);
    QCOMPARE(QString::fromStdString(check.hint), hint);
  }

  // The failed case names the field its cause is about; the charts' note names the inputs of
  // the case they draw that differ from the fields.
  void AFailedCaseNamesItsField_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("problem");  // when the field's text tells more than the cause
    QTest::newRow("wide bead") << 0 << "1000"
                               << "is not narrower than the roll radius R1"
                               << "Last good case: L = 40.0 mm"
                               << "";
    QTest::newRow("letters") << 2 << "abc"
                             << "Roll Radius R1 is not a number"
                             << "Last good case: R1 = 100.0 mm"
                             << "not a number";
    QTest::newRow("zero gap") << 1 << "0"
                              << "the minimum gap H0 is zero"
                              << "Last good case: H0 = 0.1 mm"
                              << "";
    QTest::newRow("overflow") << 1 << "1e300"
                              << "Minimum Gap H0 (1e300) is far beyond"
                              << "Last good case: H0 = 0.1 mm"
                              << "";
    QTest::newRow("negative gap") << 1 << "-0.05"
                                  << "the rod cuts into the roll"
                                  << "Last good case: H0 = 0.1 mm"
                                  << "";
  }
  void AFailedCaseNamesItsField() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, cause);
    QFETCH(QString, note);
    QFETCH(QString, problem);
    const auto f = static_cast<std::size_t>(field);
    const run::WindowInputs good = StartUp();
    run::WindowInputs bad = good;
    bad.fields[f] = text.toStdString();
    const CaseResult result = RunCase(bad, '.');
    QVERIFY(!result.ok);
    QCOMPARE(result.field.value_or(99), f);
    QVERIFY2(result.cause.find(cause.toStdString()) != std::string::npos, result.cause.c_str());

    const InputMarks marks = MarkInputs(Typed(bad), bad.unit, '.', &result, &good);
    QCOMPARE(marks.problems[f].value_or(""),
             problem.isEmpty() ? result.cause : problem.toStdString());
    QCOMPARE(QString::fromStdString(marks.chartNote), note);
    QVERIFY(marks.banner.find(kSliderRows[f].title) != std::string::npos);
  }

  // A number still being typed marks its field and the charts, without a failed case.
  void AnUnfinishedNumberMarksTheCharts() {
    const run::WindowInputs good = StartUp();
    auto typed = Typed(good);
    typed[1] = "0.";
    const InputMarks marks = MarkInputs(typed, good.unit, '.', nullptr, &good);
    QCOMPARE(marks.problems[1].value_or(""), std::string("the number is not finished"));
    QCOMPARE(marks.chartNote, std::string("Last good case: H0 = 0.1 mm"));
    QCOMPARE(marks.banner,
             std::string("The charts show the last good case (H0 = 0.1 mm). Minimum Gap H0: the "
                         "number is not finished."));
    // The same value in another form is the same case.
    typed[1] = "0.10";
    const InputMarks same = MarkInputs(typed, good.unit, '.', nullptr, &good);
    QCOMPARE(same.banner, std::string());
    QCOMPARE(same.chartNote, std::string());
  }
};

}  // namespace orvane::explorer

QTEST_GUILESS_MAIN(orvane::explorer::InputMarksTest)
#include "InputMarksTest.moc"
