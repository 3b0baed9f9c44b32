#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "tests/app/gui/GuiTestRegistry.h"
#include "tests/app/gui/WindowFixture.h"

namespace orvane::gui::test {

namespace {

using Events = std::vector<std::string>;

}  // namespace

class RunAndBrowserTest : public QObject {
  Q_OBJECT

 private slots:
  void runWritesIntoTheOpenedFolderAndListsItAfterTheDialog() {
    WindowFixture fixture([](const QDir& dir) { dir.mkdir(QStringLiteral("sub")); });
    const QString sub = fixture.PathOf(QStringLiteral("sub"));
    fixture.DoubleClickDirectory(QStringLiteral("sub"));
    QCOMPARE(fixture.ShownDirectory(), sub);
    QCOMPARE(QDir::currentPath(), sub);
    QVERIFY(fixture.FileListTexts().isEmpty());

    QStringList listedDuringDialog{QStringLiteral("not looked at")};
    fixture.Dialogs().onCompletion = [&] { listedDuringDialog = fixture.FileListTexts(); };
    fixture.ClickOk();
    QCOMPARE(fixture.Dialogs().events, Events{"completion"});
    QVERIFY(listedDuringDialog.isEmpty());
    QCOMPARE(fixture.FileListTexts(), QStringList{QStringLiteral("result.txt")});
    QVERIFY(QFile::exists(QDir(sub).filePath(QStringLiteral("result.txt"))));
    QVERIFY(!QFile::exists(fixture.PathOf(QStringLiteral("result.txt"))));
  }

  void inputErrorStopsBeforeTheFile() {
    WindowFixture fixture;
    fixture.Edit("Edit4")->setText(QStringLiteral("5O"));
    fixture.ClickOk();
    QCOMPARE(fixture.Dialogs().events, Events{"message: Input data is not proper, try again!"});
    QVERIFY(!QFile::exists(fixture.PathOf(QStringLiteral("result.txt"))));
    QVERIFY(!fixture.Window().State().InputOk);
  }

  void solverErrorShowsNoCompletionAndNoRefresh() {
    WindowFixture fixture;
    fixture.Edit("Edit1")->setText(QStringLiteral("60"));  // wider than the rod radius
    fixture.ClickOk();
    const Events& events = fixture.Dialogs().events;
    QCOMPARE(events.size(), std::size_t{1});
    QVERIFY2(events.front().rfind("error: ", 0) == 0, events.front().c_str());
    // The file holds the conditions, but the list was not read again.
    QVERIFY(QFile::exists(fixture.PathOf(QStringLiteral("result.txt"))));
    QVERIFY(fixture.FileListTexts().isEmpty());
    // The window goes on: the next run completes.
    fixture.Edit("Edit1")->setText(QStringLiteral("40.0"));
    fixture.ClickOk();
    QCOMPARE(fixture.Dialogs().events.back(), std::string("completion"));
    QCOMPARE(fixture.FileListTexts(), QStringList{QStringLiteral("result.txt")});
  }

  void fileThatCannotOpenStopsTheRun() {
    WindowFixture fixture;
    fixture.Edit("Edit17")->setText(QStringLiteral("missing/result.txt"));
    fixture.ClickOk();
    QCOMPARE(fixture.Dialogs().events, Events{"message: File can not open!"});
    fixture.Edit("Edit17")->setText(QString());
    fixture.ClickOk();
    QCOMPARE(fixture.Dialogs().events.size(), std::size_t{2});
    QCOMPARE(fixture.Dialogs().events.back(), std::string("message: File can not open!"));
  }

  void folderThatVanishedGivesAnErrorAndTheListsStay() {
    WindowFixture fixture([](const QDir& dir) {
      dir.mkdir(QStringLiteral("gone"));
      QFile file(dir.filePath(QStringLiteral("kept.txt")));
      QVERIFY(file.open(QIODevice::WriteOnly));
    });
    const QStringList folders = fixture.DirectoryListTexts();
    QVERIFY(QDir(fixture.Folder()).rmdir(QStringLiteral("gone")));
    fixture.DoubleClickDirectory(QStringLiteral("gone"));
    QCOMPARE(fixture.Dialogs().events.size(), std::size_t{1});
    QVERIFY(fixture.Dialogs().events.front().rfind("error: ", 0) == 0);
    QCOMPARE(fixture.DirectoryListTexts(), folders);
    QCOMPARE(fixture.FileListTexts(), QStringList{QStringLiteral("kept.txt")});
    QCOMPARE(fixture.ShownDirectory(), fixture.Folder());
    QCOMPARE(QDir::currentPath(), fixture.Folder());
  }

  void doubleClickOnAPathEntryGoesUp() {
    WindowFixture fixture([](const QDir& dir) { dir.mkpath(QStringLiteral("a/b")); });
    fixture.DoubleClickDirectory(QStringLiteral("a"));
    fixture.DoubleClickDirectory(QStringLiteral("b"));
    QCOMPARE(QDir::currentPath(), fixture.PathOf(QStringLiteral("a/b")));
    fixture.DoubleClickDirectory(QStringLiteral("a"));
    QCOMPARE(fixture.ShownDirectory(), fixture.PathOf(QStringLiteral("a")));
    QCOMPARE(fixture.DirectoryListTexts().back(), QStringLiteral("b"));
  }
};

ORVANE_GUI_TEST(RunAndBrowserTest);

}  // namespace orvane::gui::test

#include "RunAndBrowserTest.moc"
