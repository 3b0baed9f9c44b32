/*
 * Lists volumes in a combo box and keeps it in step with a directory list, in both directions.
 * Picking a volume opens the folder remembered for it; the directory list's change signal comes
 * back through ShowFolder, which remembers the new folder and selects its volume. Row numbers
 * index into memory_, so whenever a refresh replaces the memory the rows are rebuilt with it.
 */
#include "app/DriveComboBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>

#include "app/BrowserIcons.h"
#include "app/DirectoryListBox.h"

namespace orvane::gui {

DriveComboBox::DriveComboBox(std::vector<app::Volume> volumes, QWidget* parent)
    : QComboBox(parent), memory_(std::move(volumes)) {
  ListVolumes();
  // The signal is raised by the user's choice and not by setCurrentIndex, so ShowFolder can select
  // a row without opening a folder again.
  connect(this, &QComboBox::activated, this, &DriveComboBox::ChooseVolume);
}

void DriveComboBox::ListVolumes() {
  clear();
  for (const app::Volume& volume : memory_.Volumes()) {
    addItem(VolumeIcon(volume.kind), QString::fromStdString(app::VolumeCaption(volume)));
  }
}

void DriveComboBox::WatchVolumes(std::function<std::vector<app::Volume>()> source, int intervalMs) {
  source_ = std::move(source);
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &DriveComboBox::RefreshVolumes);
  timer->start(intervalMs);
}

void DriveComboBox::RefreshVolumes() {
  if (!source_) return;
  app::VolumeMemory fresh(source_());
  const auto& volumes = fresh.Volumes();
  const auto sameRoots = [](const app::Volume& a, const app::Volume& b) {
    return a.rootPath == b.rootPath && a.label == b.label && a.kind == b.kind;
  };
  if (std::equal(volumes.begin(), volumes.end(), memory_.Volumes().begin(), memory_.Volumes().end(),
                 sameRoots)) {
    return;
  }
  for (std::size_t i = 0; i < memory_.Volumes().size(); ++i) {
    const std::string& root = memory_.Volumes()[i].rootPath;
    const bool stays = std::any_of(volumes.begin(), volumes.end(),
                                   [&](const app::Volume& v) { return v.rootPath == root; });
    // Folders on volumes that went away are dropped. With "/", "/data" and "/usb" listed and
    // "/usb" removed, the folders on the first two carry over.
    if (stays) fresh.Remember(memory_.FolderOn(i));
  }
  memory_ = std::move(fresh);
  ListVolumes();
  if (dirList_ != nullptr) ShowFolder(dirList_->Directory());
}

void DriveComboBox::SetDirList(DirectoryListBox* dirList) {
  dirList_ = dirList;
  connect(dirList_, &DirectoryListBox::DirectoryChanged, this, &DriveComboBox::ShowFolder);
  // A folder opened before this call sent its signal unheard, so it is fetched here.
  ShowFolder(dirList_->Directory());
}

void DriveComboBox::ShowFolder(const QString& folder) {
  if (folder.isEmpty()) return;
  const std::string path = folder.toStdString();
  memory_.Remember(path);
  shownIndex_ = static_cast<int>(memory_.VolumeIndexOf(path));
  setCurrentIndex(shownIndex_);
}

void DriveComboBox::ChooseVolume(int index) {
  if (dirList_ == nullptr || index < 0) return;
  const auto folder = memory_.FolderOn(static_cast<std::size_t>(index));
  // The box already shows the new choice; if its folder cannot be entered, the row goes back to
  // the volume still on display.
  if (!dirList_->OpenFolder(QString::fromStdString(folder))) setCurrentIndex(shownIndex_);
}

std::vector<app::Volume> DriveComboBox::MountedVolumes() {
  std::vector<app::Mount> mounts;
  for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
    // A mount point can be a single file, which no folder list could open.
    if (!storage.isValid() || !QFileInfo(storage.rootPath()).isDir()) continue;
    mounts.push_back({storage.rootPath().toStdString(), storage.device().toStdString(),
                      storage.fileSystemType().toStdString(), storage.name().toStdString()});
  }
  return app::StorageVolumes(mounts, QDir::homePath().toStdString());
}

}  // namespace orvane::gui
