#include "app/VolumeMemory.h"

#include <algorithm>

#include "report/Ascii.h"

namespace orvane::app {

namespace {

using report::LowerAscii;

bool Contains(const std::string& root, const std::string& path) {
  if (root == "/") return !path.empty() && path.front() == '/';
  if (path.compare(0, root.size(), root) != 0) return false;
  return path.size() == root.size() || path[root.size()] == '/';
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

VolumeKind VolumeKindOf(const std::string& fileSystemType, const std::string& rootPath) {
  const std::string type = LowerAscii(fileSystemType);
  if (type == "tmpfs" || type == "ramfs") return VolumeKind::kRam;
  if (type == "iso9660" || type == "udf") return VolumeKind::kOptical;
  for (const char* network : {"nfs", "cifs", "smb", "sshfs", "fuse.sshfs", "9p", "afs"}) {
    if (StartsWith(type, network)) return VolumeKind::kNetwork;
  }
  if (StartsWith(rootPath, "/media/") || StartsWith(rootPath, "/run/media/")) {
    return VolumeKind::kRemovable;
  }
  return VolumeKind::kFixed;
}

std::vector<Volume> StorageVolumes(const std::vector<Mount>& mounts,
                                   const std::string& homeFolder) {
  std::vector<Mount> storage;
  for (const Mount& mount : mounts) {
    const bool block = StartsWith(mount.device, "/dev/");
    const bool network = VolumeKindOf(mount.fileSystemType, mount.rootPath) == VolumeKind::kNetwork;
    if (!block && !network) continue;
    const auto same = std::find_if(storage.begin(), storage.end(),
                                   [&](const Mount& m) { return m.device == mount.device; });
    if (same == storage.end()) {
      storage.push_back(mount);
    } else if (mount.rootPath.size() < same->rootPath.size()) {
      *same = mount;
    }
  }
  std::vector<Volume> volumes;
  for (const Mount& m : storage) {
    volumes.push_back({m.rootPath, m.label, VolumeKindOf(m.fileSystemType, m.rootPath)});
  }
  volumes = OrderVolumes(std::move(volumes));
  if (!homeFolder.empty() && !volumes.empty()) {
    const std::size_t home = VolumeMemory(volumes).VolumeIndexOf(homeFolder);
    // VolumeMemory puts the root first, as OrderVolumes did, so the indices agree when the
    // root is among the volumes.
    if (volumes.front().rootPath == "/" && home < volumes.size() && home > 0 &&
        volumes[home].label.empty()) {
      volumes[home].label = "home";
    }
  }
  return volumes;
}

std::vector<Volume> OrderVolumes(std::vector<Volume> volumes) {
  std::stable_sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) {
    if ((a.rootPath == "/") != (b.rootPath == "/")) return a.rootPath == "/";
    return a.rootPath < b.rootPath;
  });
  return volumes;
}

std::string VolumeCaption(const Volume& volume) {
  const std::string caption =
      volume.label.empty() ? volume.rootPath : volume.rootPath + " [" + volume.label + "]";
  return LowerAscii(caption);
}

VolumeMemory::VolumeMemory(std::vector<Volume> volumes)
    : volumes_(OrderVolumes(std::move(volumes))) {
  if (volumes_.empty() || volumes_.front().rootPath != "/") {
    volumes_.insert(volumes_.begin(), Volume{"/", ""});
  }
}

std::size_t VolumeMemory::VolumeIndexOf(const std::string& path) const {
  std::size_t best = 0;
  for (std::size_t i = 0; i < volumes_.size(); ++i) {
    const std::string& root = volumes_[i].rootPath;
    if (Contains(root, path) && root.size() > volumes_[best].rootPath.size()) best = i;
  }
  return best;
}

void VolumeMemory::Remember(const std::string& folder) {
  lastFolder_[VolumeIndexOf(folder)] = folder;
}

std::string VolumeMemory::FolderOn(std::size_t volumeIndex) const {
  const auto found = lastFolder_.find(volumeIndex);
  if (found != lastFolder_.end()) return found->second;
  return volumeIndex < volumes_.size() ? volumes_[volumeIndex].rootPath : std::string("/");
}

}  // namespace orvane::app
