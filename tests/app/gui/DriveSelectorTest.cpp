#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "app/DirectoryListBox.h"
#include "app/DriveComboBox.h"
#include "app/FileListBox.h"
#include "tests/app/gui/GuiTestRegistry.h"

namespace orvane::gui::test {

// The three browser controls on two volumes: the root and a temporary folder standing in for a
// second mount point.
class DriveSelectorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { startDirectory_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDirectory_); }

  void eachVolumeReturnsToTheFolderLastOpenedOnIt() {
    QTemporaryDir volume;
    QVERIFY(QDir(volume.path()).mkpath(QStringLiteral("a/b")));
    const QString deep = QDir(volume.path()).filePath(QStringLiteral("a/b"));
    std::vector<std::string> errors;
    QWidget parent;
    auto* drives =
        new DriveComboBox({{"/", ""}, {volume.path().toStdString(), "Scratch"}}, &parent);
    auto* dirList =
        new DirectoryListBox([&](const std::string& e) { errors.push_back(e); }, &parent);
    auto* files = new FileListBox(&parent);
    dirList->SetFileList(files);
    QVERIFY(dirList->OpenFolder(deep));
    drives->SetDirList(dirList);
    QCOMPARE(drives->count(), 2);
    QCOMPARE(drives->itemText(1), volume.path().toLower() + QStringLiteral(" [scratch]"));
    QCOMPARE(drives->currentIndex(), 1);

    emit drives->activated(0);  // the root, never opened yet: its top
    QCOMPARE(dirList->Directory(), QStringLiteral("/"));
    QCOMPARE(QDir::currentPath(), QStringLiteral("/"));
    emit drives->activated(1);
    QCOMPARE(dirList->Directory(), deep);
    QCOMPARE(QDir::currentPath(), deep);

    // A volume whose folder cannot be entered any more: the error, and nothing moves.
    emit drives->activated(0);
    QVERIFY(QDir(volume.path()).rmpath(QStringLiteral("a/b")));
    const int rootEntries = dirList->count();
    emit drives->activated(1);
    QCOMPARE(errors.size(), std::size_t{1});
    QCOMPARE(drives->currentIndex(), 0);
    QCOMPARE(dirList->Directory(), QStringLiteral("/"));
    QCOMPARE(dirList->count(), rootEntries);
    QCOMPARE(QDir::currentPath(), QStringLiteral("/"));
  }

  void volumesMountedOrRemovedWhileRunningShowAndTheRestKeepTheirFolders() {
    QTemporaryDir volume;
    QTemporaryDir stick;
    std::vector<app::Volume> mounted = {{"/", ""}, {volume.path().toStdString(), ""}};
    QWidget parent;
    auto* drives = new DriveComboBox(mounted, &parent);
    auto* dirList = new DirectoryListBox([](const std::string&) {}, &parent);
    auto* files = new FileListBox(&parent);
    dirList->SetFileList(files);
    QVERIFY(dirList->OpenFolder(volume.path()));
    drives->SetDirList(dirList);
    drives->WatchVolumes([&] { return mounted; }, 60000);

    mounted.push_back({stick.path().toStdString(), "Stick", app::VolumeKind::kRemovable});
    drives->RefreshVolumes();
    const QString stickCaption = stick.path().toLower() + QStringLiteral(" [stick]");
    QCOMPARE(drives->count(), 3);
    QVERIFY(drives->findText(stickCaption) > 0);
    const int volumeIndex = drives->findText(volume.path().toLower());
    QCOMPARE(drives->currentIndex(), volumeIndex);  // still showing the folder it showed
    emit drives->activated(0);
    emit drives->activated(volumeIndex);  // the remaining volume remembers its folder
    QCOMPARE(dirList->Directory(), volume.path());

    mounted.erase(mounted.begin() + 1);
    drives->RefreshVolumes();
    QCOMPARE(drives->count(), 2);
    QCOMPARE(drives->itemText(1), stickCaption);
  }

 private:
  QString startDirectory_;
};

ORVANE_GUI_TEST(DriveSelectorTest);

}  // namespace orvane::gui::test

#include "DriveSelectorTest.moc"
