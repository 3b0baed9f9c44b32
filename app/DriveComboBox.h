#pragma once

#include <QComboBox>

#include "app/VolumeMemory.h"

namespace orvane::gui {

class DirectoryListBox;

// The mounted volumes, root first. Choosing one opens the folder last shown on it.
class DriveComboBox : public QComboBox {
 public:
  DriveComboBox(std::vector<app::Volume> volumes, QWidget* parent);

  void SetDirList(DirectoryListBox* dirList);

  // The volumes of this machine, as the system reports them.
  static std::vector<app::Volume> MountedVolumes();

 private:
  void ShowFolder(const QString& folder);
  void ChooseVolume(int index);

  app::VolumeMemory memory_;
  DirectoryListBox* dirList_ = nullptr;
  int shownIndex_ = 0;
};

}  // namespace orvane::gui
