#include <gtest/gtest.h>

#include "app/VolumeMemory.h"

namespace orvane::app {
namespace {

std::vector<std::string> Roots(const std::vector<Volume>& volumes) {
  std::vector<std::string> roots;
  for (const Volume& v : volumes) roots.push_back(v.rootPath);
  return roots;
}

TEST(VolumeMemoryTest, RootComesFirstAndIsAddedWhenMissing) {
  EXPECT_EQ(Roots(OrderVolumes({{"/media/usb", ""}, {"/", ""}, {"/home", ""}})),
            (std::vector<std::string>{"/", "/home", "/media/usb"}));
  EXPECT_EQ(Roots(VolumeMemory(std::vector<Volume>{{"/home", ""}}).Volumes()),
            (std::vector<std::string>{"/", "/home"}));
}

TEST(VolumeMemoryTest, CaptionIsLowerCaseWithTheLabelInBrackets) {
  EXPECT_EQ(VolumeCaption({"/", ""}), "/");
  EXPECT_EQ(VolumeCaption({"/media/Stick", "DATA Disk"}), "/media/stick [data disk]");
}

TEST(VolumeMemoryTest, PathBelongsToTheLongestMountPointHoldingIt) {
  const VolumeMemory memory({{"/", ""}, {"/home", ""}, {"/home/user/nfs", ""}});
  const std::pair<const char*, std::size_t> cases[] = {
      {"/", 0},
      {"/tmp", 0},
      {"/home", 1},
      {"/home/user", 1},
      {"/homework", 0},  // a common prefix is not a containing folder
      {"/home/user/nfs/a", 2},
  };
  for (const auto& [path, index] : cases) EXPECT_EQ(memory.VolumeIndexOf(path), index) << path;
}

TEST(VolumeMemoryTest, EachVolumeKeepsTheFolderLastOpenedOnIt) {
  VolumeMemory memory({{"/", ""}, {"/home", ""}});
  EXPECT_EQ(memory.FolderOn(1), "/home");
  memory.Remember("/home/user/work");
  memory.Remember("/tmp");
  EXPECT_EQ(memory.FolderOn(0), "/tmp");
  EXPECT_EQ(memory.FolderOn(1), "/home/user/work");
  memory.Remember("/home");
  EXPECT_EQ(memory.FolderOn(1), "/home");
  EXPECT_EQ(memory.FolderOn(0), "/tmp");
}

TEST(VolumeMemoryTest, KindFollowsTheFileSystemAndMountPoint) {
  const std::tuple<const char*, const char*, VolumeKind> cases[] = {
      {"ext4", "/", VolumeKind::kFixed},
      {"tmpfs", "/tmp", VolumeKind::kRam},
      {"nfs4", "/srv/share", VolumeKind::kNetwork},
      {"CIFS", "/mnt/win", VolumeKind::kNetwork},
      {"iso9660", "/media/cd", VolumeKind::kOptical},
      {"vfat", "/media/usb", VolumeKind::kRemovable},
  };
  for (const auto& [type, root, kind] : cases) EXPECT_EQ(VolumeKindOf(type, root), kind) << type;
}

TEST(VolumeMemoryTest, StorageVolumesAreRealDevicesOnceEachRootFirstHomeNamed) {
  const std::vector<Mount> mounts = {
      {"/proc", "proc", "proc", ""},
      {"/home", "/dev/sda2", "ext4", ""},
      {"/", "/dev/sda1", "ext4", ""},
      {"/sys", "sysfs", "sysfs", ""},
      {"/dev/shm", "tmpfs", "tmpfs", ""},
      {"/srv/data", "/dev/sda2", "ext4", ""},  // a bind mount of /home's device
      {"/mnt/share", "server:/export", "nfs4", ""},
      {"/media/Stick", "/dev/sdb1", "vfat", "STICK"},
      {"/home", "/dev/sda2", "ext4", ""},  // mounted twice
  };
  const auto volumes = StorageVolumes(mounts, "/home/user");
  std::vector<std::string> captions;
  for (const Volume& v : volumes) captions.push_back(VolumeCaption(v));
  EXPECT_EQ(captions,
            (std::vector<std::string>{"/", "/home [home]", "/media/stick [stick]", "/mnt/share"}));
  EXPECT_EQ(volumes[2].kind, VolumeKind::kRemovable);
  EXPECT_EQ(volumes[3].kind, VolumeKind::kNetwork);
  // A home folder on the root leaves the root unnamed.
  EXPECT_EQ(StorageVolumes({{"/", "/dev/vda1", "ext4", ""}}, "/root")[0].label, "");
}

}  // namespace
}  // namespace orvane::app
