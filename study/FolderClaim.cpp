#include "study/FolderClaim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "report/ReplacedFile.h"
#include "report/ResultFileLock.h"

namespace orvane::study {

namespace {

namespace fs = std::filesystem;

constexpr int kAttempts = 8;
// A shard naming its sweep in the lock holds it alone for a moment.
constexpr auto kShardPause = std::chrono::milliseconds(25);
constexpr const char* kShardLockStart = ".orvane-sweep-shard-";

// The folders this process holds, by device and inode: its own outputs may land there.
class HeldHere {
 public:
  static HeldHere& Folders() {
    static HeldHere folders;
    return folders;
  }
  void Add(const std::string& folder) { Change(folder, true); }
  void Remove(const std::string& folder) { Change(folder, false); }
  bool Holds(const struct stat& st) {
    const std::lock_guard lock(mutex_);
    return held_.count({st.st_dev, st.st_ino}) > 0;
  }

 private:
  void Change(const std::string& folder, bool add) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return;
    const std::lock_guard lock(mutex_);
    if (add) {
      held_.insert({st.st_dev, st.st_ino});
    } else {
      held_.erase({st.st_dev, st.st_ino});
    }
  }
  std::mutex mutex_;
  std::set<std::pair<dev_t, ino_t>> held_;
};

// Whether another holder keeps `path` locked alone (a sweep) or as a shard does its own lock.
bool LockedAgainst(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool locked = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(descriptor);
  return locked;
}

std::string ReadName(int descriptor) {
  char text[256];
  const ssize_t n = ::pread(descriptor, text, sizeof text, 0);
  return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

FolderClaim::FolderClaim(const std::string& folder, FolderUse use, std::size_t shard,
                         const std::string& sweep)
    : folder_(folder.empty() ? "." : folder) {
  folderLock_.path = (fs::path(folder_) / kFolderLockName).string();
  const bool taken =
      use == FolderUse::kShard ? TakeAsShard(sweep) : Take(folderLock_, use == FolderUse::kSweep);
  if (!taken) return;
  if (use != FolderUse::kSingleFile) HeldHere::Folders().Add(folder_);
  if (use != FolderUse::kShard) return;
  shardLock_.path =
      (fs::path(folder_) / (kShardLockStart + std::to_string(shard) + ".lock")).string();
  Take(shardLock_, true);
}

bool FolderClaim::Take(Lock& lock, bool alone) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    lock.descriptor = ::open(lock.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock.descriptor < 0) {
      refusal_ = "cannot claim folder " + folder_ + " (" + lock.path + "): " + std::strerror(errno);
      return false;
    }
    if (::flock(lock.descriptor, (alone ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
      ::close(std::exchange(lock.descriptor, -1));
      heldElsewhere_ = true;
      refusal_ = folder_ + " is in use by another sweep or run writing case files there (" +
                 lock.path + "); wait for it to end or choose another folder";
      return false;
    }
    // The last holder of a lock removes its file: a lock taken on a file removed meanwhile
    // guards nothing, so take the one the name now gives.
    if (report::StillNamed(lock.descriptor, lock.path)) return true;
    ::close(std::exchange(lock.descriptor, -1));
  }
  refusal_ = "cannot claim folder " + folder_ + ": its lock file " + lock.path + " keeps changing";
  return false;
}

bool FolderClaim::TakeAsShard(const std::string& sweep) {
  Lock& lock = folderLock_;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kShardPause);
    lock.descriptor = ::open(lock.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock.descriptor < 0) {
      refusal_ = "cannot claim folder " + folder_ + " (" + lock.path + "): " + std::strerror(errno);
      return false;
    }
    bool shared = false;
    if (::flock(lock.descriptor, LOCK_EX | LOCK_NB) == 0) {
      // The first holder: the lock names this sweep. Another shard may step in while the lock
      // turns shared; what the lock names then decides.
      const bool named = ::ftruncate(lock.descriptor, 0) == 0 &&
                         ::pwrite(lock.descriptor, sweep.data(), sweep.size(), 0) ==
                             static_cast<ssize_t>(sweep.size());
      shared = named && ::flock(lock.descriptor, LOCK_SH | LOCK_NB) == 0;
    } else {
      shared = ::flock(lock.descriptor, LOCK_SH | LOCK_NB) == 0;
    }
    if (!shared || !report::StillNamed(lock.descriptor, lock.path)) {
      ::close(std::exchange(lock.descriptor, -1));
      continue;
    }
    const std::string named = ReadName(lock.descriptor);
    // Empty while only single runs share the folder, which name no sweep.
    if (named.empty() || named == sweep) return true;
    ::close(std::exchange(lock.descriptor, -1));
    heldElsewhere_ = true;
    refusal_ = folder_ + " is in use by the shards of another sweep (" + named + ", " + lock.path +
               "); wait for them to end or choose another folder";
    return false;
  }
  heldElsewhere_ = true;
  refusal_ = folder_ + " is in use by another sweep or run writing case files there (" + lock.path +
             "); wait for it to end or choose another folder";
  return false;
}

void FolderClaim::Release(Lock& lock) {
  if (lock.descriptor < 0) return;
  // Removed only by a holder that is alone, and while the name still gives its file.
  if (::flock(lock.descriptor, LOCK_EX | LOCK_NB) == 0 &&
      report::StillNamed(lock.descriptor, lock.path)) {
    ::unlink(lock.path.c_str());
  }
  ::close(std::exchange(lock.descriptor, -1));
}

FolderClaim::~FolderClaim() {
  if (folderLock_.descriptor >= 0) HeldHere::Folders().Remove(folder_);
  Release(shardLock_);
  Release(folderLock_);
}

std::optional<std::string> HeldFolderRefusal(const std::string& path) {
  int error = 0;
  const std::string destination = report::FollowLinks(path, error);
  if (destination.empty()) return std::nullopt;  // the writer tells why
  fs::path folder = fs::path(destination).parent_path();
  if (folder.empty()) folder = ".";
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || HeldHere::Folders().Holds(st)) return std::nullopt;
  std::string lock = (folder / kFolderLockName).string();
  bool held = LockedAgainst(lock);
  std::error_code code;
  for (fs::directory_iterator entry(folder, code);
       !held && !code && entry != fs::directory_iterator(); entry.increment(code)) {
    const std::string name = entry->path().filename().string();
    if (name.starts_with(kShardLockStart) && name.ends_with(".lock")) {
      lock = entry->path().string();
      held = LockedAgainst(lock);
    }
  }
  if (!held) return std::nullopt;
  return "cannot write " + path + ": it would land in " + folder.string() +
         ", which a sweep is writing (" + lock + "); wait for it to end or write elsewhere";
}

}  // namespace orvane::study
