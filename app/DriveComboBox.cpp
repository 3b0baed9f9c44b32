#include "app/DriveComboBox.h"

#include <QFileInfo>
#include <QStorageInfo>

#include "app/BrowserIcons.h"
#include "app/DirectoryListBox.h"

namespace orvane::gui {

DriveComboBox::DriveComboBox(std::vector<app::Volume> volumes, QWidget* parent)
    : QComboBox(parent), memory_(std::move(volumes)) {
  for (const app::Volume& volume : memory_.Volumes()) {
    addItem(VolumeIcon(volume.kind), QString::fromStdString(app::VolumeCaption(volume)));
  }
  connect(this, &QComboBox::activated, this, &DriveComboBox::ChooseVolume);
}

void DriveComboBox::SetDirList(DirectoryListBox* dirList) {
  dirList_ = dirList;
  connect(dirList_, &DirectoryListBox::DirectoryChanged, this, &DriveComboBox::ShowFolder);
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
  if (!dirList_->OpenFolder(QString::fromStdString(folder))) setCurrentIndex(shownIndex_);
}

std::vector<app::Volume> DriveComboBox::MountedVolumes() {
  std::vector<app::Volume> volumes;
  for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
    if (!storage.isValid() || !QFileInfo(storage.rootPath()).isDir()) continue;
    const std::string root = storage.rootPath().toStdString();
    const bool known = std::any_of(volumes.begin(), volumes.end(),
                                   [&](const app::Volume& v) { return v.rootPath == root; });
    if (known) continue;
    volumes.push_back({root, storage.name().toStdString(),
                       app::VolumeKindOf(storage.fileSystemType().toStdString(), root)});
  }
  return volumes;
}

}  // namespace orvane::gui
