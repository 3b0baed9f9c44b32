#pragma once

#include <QComboBox>
#include <functional>

#include "app/VolumeMemory.h"

namespace orvane::gui {

class DirectoryListBox;

// The mounted volumes, root first. Choosing one opens the folder last shown on it.
class DriveComboBox : public QComboBox {
 public:
  DriveComboBox(std::vector<app::Volume> volumes, QWidget* parent);

  void SetDirList(DirectoryListBox* dirList);

  // Asks `source` for the volumes every `intervalMs` milliseconds and lists them anew when they
  // changed, so that a volume mounted or removed while the program runs shows at once.
  void WatchVolumes(std::function<std::vector<app::Volume>()> source, int intervalMs);

  // Lists the volumes of the source again; the folders remembered on volumes that remain are
  // kept.
  void RefreshVolumes();

  // The storage volumes of this machine, as the system reports them.
  static std::vector<app::Volume> MountedVolumes();

 private:
  void ShowFolder(const QString& folder);
  void ChooseVolume(int index);
  void ListVolumes();

  std::function<std::vector<app::Volume>()> source_;

  app::VolumeMemory memory_;
  DirectoryListBox* dirList_ = nullptr;
  int shownIndex_ = 0;
};

}  // namespace orvane::gui
