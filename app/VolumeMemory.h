#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvane::app {

enum class VolumeKind { kFixed, kRemovable, kNetwork, kOptical, kRam };

struct Volume {
  std::string rootPath;  // "/" or the mount point, without a trailing slash
  std::string label;     // empty when the volume has none
  VolumeKind kind = VolumeKind::kFixed;
};

// One line of the system's mount table.
struct Mount {
  std::string rootPath;
  std::string device;  // "/dev/sda1", "server:/export", "proc", ...
  std::string fileSystemType;
  std::string label;
};

// The storage volumes among the mounts: block devices and network shares, each device once
// (at its shortest mount point, so bind mounts and repeated mounts do not show again); pseudo
// and memory file systems are left out. The volume holding `homeFolder` is labelled "home"
// when it has no label of its own and is not the root.
std::vector<Volume> StorageVolumes(const std::vector<Mount>& mounts, const std::string& homeFolder);

// The kind of a volume from its file system type and mount point.
VolumeKind VolumeKindOf(const std::string& fileSystemType, const std::string& rootPath);

// Root first, the others by mount point.
std::vector<Volume> OrderVolumes(std::vector<Volume> volumes);

// What the drive selector shows for a volume: its mount point and its label in brackets, all in
// lower case.
std::string VolumeCaption(const Volume& volume);

// The folder each volume was last opened at, the way each drive has its own current directory.
class VolumeMemory {
 public:
  explicit VolumeMemory(std::vector<Volume> volumes);

  const std::vector<Volume>& Volumes() const { return volumes_; }

  // Index of the volume that holds an absolute path: the one with the longest mount point that
  // contains it. The root holds everything no other volume does.
  std::size_t VolumeIndexOf(const std::string& path) const;

  void Remember(const std::string& folder);

  // The folder last remembered on the volume, or its mount point.
  std::string FolderOn(std::size_t volumeIndex) const;

 private:
  std::vector<Volume> volumes_;
  std::map<std::size_t, std::string> lastFolder_;
};

}  // namespace orvane::app
