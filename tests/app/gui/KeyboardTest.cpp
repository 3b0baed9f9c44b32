#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "tests/app/gui/GuiTestRegistry.h"
#include "tests/app/gui/WindowFixture.h"

namespace orvane::gui::test {

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void enterRunsFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"Edit1", "Edit3", "Edit4", "Edit5", "RadioGroup1Item0", "Edit17",
                             "DriveComboBox1", "DirectoryListBox1", "FileListBox1", "BitBtn1"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  void enterRunsFromEveryControl() {
    QFETCH(QString, control);
    WindowFixture fixture;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      fixture.PressIn(fixture.Window().findChild<QWidget*>(control), key);
    }
    QCOMPARE(fixture.Dialogs().events, (std::vector<std::string>{"completion", "completion"}));
    QVERIFY(fixture.Window().isVisible());
  }

  void enterInTheDirectoryListDoesNotOpenTheFolder() {
    WindowFixture fixture([](const QDir& dir) { dir.mkdir(QStringLiteral("sub")); });
    auto* list = fixture.Window().findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
    list->setCurrentItem(list->findItems(QStringLiteral("sub"), Qt::MatchExactly).front());
    fixture.PressIn(list, Qt::Key_Return);
    QCOMPARE(fixture.Dialogs().events, (std::vector<std::string>{"completion"}));
    QCOMPARE(fixture.ShownDirectory(), fixture.Folder());
    QCOMPARE(QDir::currentPath(), fixture.Folder());
    QVERIFY(QFile::exists(fixture.PathOf(QStringLiteral("result.txt"))));
  }

  void enterOnTheCloseButtonCloses() {
    WindowFixture fixture;
    fixture.PressIn(fixture.Window().findChild<QWidget*>(QStringLiteral("BitBtn4")),
                    Qt::Key_Return);
    QVERIFY(!fixture.Window().isVisible());
    QVERIFY(fixture.Dialogs().events.empty());
  }

  void altCClosesAndEscapeDoesNothing() {
    WindowFixture fixture;
    fixture.PressIn(fixture.Edit("Edit1"), Qt::Key_Escape);
    QVERIFY(fixture.Window().isVisible());
    QTest::keyClick(fixture.Edit("Edit1"), Qt::Key_C, Qt::AltModifier);
    // The mnemonic clicks the button from the event loop, a moment later.
    QTRY_VERIFY(!fixture.Window().isVisible());
    QVERIFY(fixture.Dialogs().events.empty());
  }
};

ORVANE_GUI_TEST(KeyboardTest);

}  // namespace orvane::gui::test

#include "KeyboardTest.moc"
