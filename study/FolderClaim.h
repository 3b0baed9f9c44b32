#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace orvane::study {

// Who writes case files into a folder, so that two writers never mix them: a sweep holds its
// --files folder alone for its whole run, the shards of a sharded sweep share it (each shard
// alone), and a single run writing a case file's name there shares it with other single runs.
// The claim is an advisory lock (flock) on a small file in the folder, which the system drops
// when the process ends however it ends; the last holder removes the file.
enum class FolderUse {
  kSweep,       // the whole folder, alone
  kShard,       // beside the other shards, each shard's cases alone
  kSingleFile,  // one file, beside other single runs but no sweep
};

class FolderClaim {
 public:
  // `shard` is the K of K/N for kShard and ignored otherwise. `sweep` names the sweep and its
  // shard count; it is written in the lock, so that shards of two sweeps never share a folder.
  FolderClaim(const std::string& folder, FolderUse use, std::size_t shard = 0,
              const std::string& sweep = {});
  ~FolderClaim();
  FolderClaim(const FolderClaim&) = delete;
  FolderClaim& operator=(const FolderClaim&) = delete;

  // Why the folder cannot be claimed (another writer holds it, or the lock file cannot be
  // made); empty when this process holds it.
  const std::optional<std::string>& Refusal() const { return refusal_; }
  // Another writer holds the folder (rather than the lock file not being there to make).
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  struct Lock {
    std::string path;
    int descriptor = -1;
  };
  // Takes `lock` shared or alone without waiting; false when another holder is in the way.
  bool Take(Lock& lock, bool alone);
  // Takes the folder's lock beside fellow shards of `sweep` alone: the first holder writes the
  // sweep's name in it, every later one finds its own there.
  bool TakeAsShard(const std::string& sweep);
  void Release(Lock& lock);

  std::string folder_;
  Lock folderLock_;
  Lock shardLock_;
  std::optional<std::string> refusal_;
  bool heldElsewhere_ = false;
};

// The name of the folder's lock file, which case-file cleaning leaves alone.
inline constexpr const char* kFolderLockName = ".orvane-sweep.lock";

// Why an output must not be written at `path`: followed through its links, it would land in a
// folder that a sweep of another process holds, whose finished files it could replace. Empty
// when the folder is free or held by this process.
std::optional<std::string> HeldFolderRefusal(const std::string& path);

}  // namespace orvane::study
