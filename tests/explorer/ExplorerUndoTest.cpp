#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <utility>
#include <vector>

#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerWindow.h"
#include "tests/explorer/WindowTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::explorer {

namespace {

constexpr std::size_t kWidth = 0;  // Bead Width L
constexpr std::size_t kGap = 1;    // Minimum Gap H0

void Type(QLineEdit* field, const char* text) {
  field->selectAll();
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

// The keys go to the focused text field, which has its own undo: the window's must win.
void Press(QLineEdit* field, int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(field, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace

class ExplorerUndoTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(test::OwnSettings(settings_)); }

  // Each change that ran is one step: typing (however many keys), a unit switch, a slider
  // drag (however many steps), a file opened. Undo and redo restore the inputs and run them.
  void UndoAndRedoStepThroughChangesThatRan() {
    ExplorerModel model('.');
    ExplorerWindow window(model);
    window.show();
    QVERIFY(test::RunOfInputs(model));
    auto* width = window.findChild<QLineEdit*>("BeadWidth");
    width->setFocus();
    Press(width, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model.Inputs().fields[kWidth], std::string("40.0"));  // nothing before start-up

    Type(width, "30");
    QVERIFY(test::RunOfInputs(model));
    window.findChild<QRadioButton*>("UnitCm")->click();
    QVERIFY(test::RunOfInputs(model));
    QCOMPARE(model.Inputs().fields[kWidth], std::string("3"));
    auto* slider = window.findChild<QSlider*>("MinimumGapSlider");
    slider->setSliderDown(true);
    for (const int step : {700, 750, 800}) slider->setValue(step);
    slider->setSliderDown(false);
    QVERIFY(test::RunOfInputs(model));
    const std::string dragged = model.Inputs().fields[kGap];

    const orvane::test::TempDir dir;
    QVERIFY(!window.SaveResultFileTo(dir.File("saved.txt")).has_value());
    Type(width, "2");
    QVERIFY(test::RunOfInputs(model));
    QVERIFY(!window.OpenFile(dir.File("saved.txt")).has_value());
    QCOMPARE(model.Inputs().fields[kWidth], std::string("3"));

    struct Step {
      int key;
      Qt::KeyboardModifiers modifiers;
      const char* width;
      const char* gap;
      bool mm;
    };
    const Step steps[] = {
        {Qt::Key_Z, Qt::ControlModifier, "2", dragged.c_str(), false},  // the file's opening
        {Qt::Key_Z, Qt::ControlModifier, "3", dragged.c_str(), false},  // typing "2"
        {Qt::Key_Z, Qt::ControlModifier, "3", "0.01", false},           // the whole drag
        {Qt::Key_Z, Qt::ControlModifier, "30", "0.1", true},            // the unit switch
        {Qt::Key_Z, Qt::ControlModifier, "40.0", "0.1", true},          // typing "30"
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "30", "0.1", true},
        {Qt::Key_Y, Qt::ControlModifier, "3", "0.01", false},
    };
    for (const Step& step : steps) {
      Press(width, step.key, step.modifiers);
      QCOMPARE(model.Inputs().fields[kWidth], std::string(step.width));
      QCOMPARE(model.Inputs().fields[kGap], std::string(step.gap));
      QCOMPARE(width->text(), QString(step.width));
      QVERIFY(test::RunOfInputs(model));
      QCOMPARE(model.Shown()->UnitMm, step.mm);
      // The case drawn is the restored one: its bead width in cm from the text restored.
      QCOMPARE(model.Shown()->L, std::stod(step.width) / (step.mm ? 10.0 : 1.0));
    }

    // A new change after undoing drops what could be redone.
    Type(width, "4");
    QVERIFY(test::RunOfInputs(model));
    QVERIFY(!model.CanRedo());

    // Typing not run yet is undone first, without a run; then the change before it.
    width->selectAll();
    QTest::keyClicks(width, "5");
    Press(width, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(width->text(), QString("4"));
    QTest::qWait(800);  // past the typing pause, which would have run "5"
    QCOMPARE(model.Inputs().fields[kWidth], std::string("4"));
    Press(width, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model.Inputs().fields[kWidth], std::string("3"));
  }

  // Text that is not a number is refused, not run, so undo and redo step over it to the inputs
  // around it; a refused text undone is not offered again.
  void UndoAndRedoStepOverTextThatDidNotRun_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("undone");  // the bead width after each undo
    QTest::addColumn<QStringList>("redone");  // then after each redo
    QTest::newRow("a word between numbers")
        << QStringList{"30", "abc", "40"} << QStringList{"30", "40.0", "40.0"}
        << QStringList{"30", "40", "40"};
    QTest::newRow("two slips between numbers")
        << QStringList{"30", "1..2", "abc", "40"} << QStringList{"30", "40.0"}
        << QStringList{"30", "40", "40"};
    QTest::newRow("a word last") << QStringList{"30", "abc"} << QStringList{"30", "40.0"}
                                 << QStringList{"30", "30"};
  }
  void UndoAndRedoStepOverTextThatDidNotRun() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, undone);
    QFETCH(QStringList, redone);
    ExplorerModel model('.');
    ExplorerWindow window(model);
    window.show();
    QVERIFY(test::RunOfInputs(model));
    auto* width = window.findChild<QLineEdit*>("BeadWidth");
    width->setFocus();
    for (const QString& text : typed) {
      Type(width, text.toUtf8().constData());
      QCOMPARE(model.Inputs().fields[kWidth], text.toStdString());
      bool number = false;
      text.toDouble(&number);
      if (number) QVERIFY(test::RunOfInputs(model));
    }
    std::vector<std::pair<Qt::KeyboardModifiers, QString>> presses;
    for (const QString& text : undone) presses.emplace_back(Qt::ControlModifier, text);
    for (const QString& text : redone) {
      presses.emplace_back(Qt::ControlModifier | Qt::ShiftModifier, text);
    }
    for (const auto& [modifiers, text] : presses) {
      Press(width, Qt::Key_Z, modifiers);
      QCOMPARE(model.Inputs().fields[kWidth], text.toStdString());
      QCOMPARE(width->text(), text);
      QVERIFY(test::RunOfInputs(model));
      QCOMPARE(model.Shown()->L, text.toDouble() / 10.0);
    }
  }

 private:
  QTemporaryDir settings_;
};

}  // namespace orvane::explorer

QTEST_MAIN(orvane::explorer::ExplorerUndoTest)
#include "ExplorerUndoTest.moc"
