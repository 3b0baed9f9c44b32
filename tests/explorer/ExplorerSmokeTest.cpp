// Runs under a real X server (xvfb-run): the explorer starts, shows the start-up summary, takes
// a typed gap and shows the new summary.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerWindow.h"

namespace orvane::explorer {

class ExplorerSmokeTest : public QObject {
  Q_OBJECT

 private slots:
  void TypingAGapChangesTheSummary() {
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    ExplorerModel model('.');
    ExplorerWindow window(model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* summary = window.findChild<QLabel*>("Summary");
    QTRY_VERIFY_WITH_TIMEOUT(summary->text().contains("0.665761"), 60000);
    auto* gap = window.findChild<QLineEdit*>("MinimumGap");
    gap->setFocus();
    gap->selectAll();
    QTest::keyClicks(gap, "0.2");
    QTRY_VERIFY_WITH_TIMEOUT(
        !summary->text().contains("0.665761") && summary->text().contains("Thickness ratio"),
        60000);
    QVERIFY(summary->text().contains("0.13"));  // Hp of a 0.2 mm gap is about 0.13 mm
  }

  // On X11 a text field takes Ctrl+E as its end-of-line key; the menu's shortcut comes first,
  // whichever field has the focus.
  void CtrlEFromATextFieldExports() {
    QTemporaryDir dir;
    ExplorerModel model('.');
    ExplorerWindow window(model);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* field = window.findChild<QLineEdit*>("BeadWidth");
    field->setFocus();
    field->setCursorPosition(0);
    QString title;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        title = dialog->windowTitle();
        dialog->selectFile(dir.filePath("grid.csv"));
        static_cast<QDialog*>(dialog)->accept();
      }
    });
    closer.start(20);
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    closer.stop();
    QCOMPARE(title, QString("Export Grid CSV"));
    QCOMPARE(field->cursorPosition(), 0);
  }
};

}  // namespace orvane::explorer

QTEST_MAIN(orvane::explorer::ExplorerSmokeTest)
#include "ExplorerSmokeTest.moc"
