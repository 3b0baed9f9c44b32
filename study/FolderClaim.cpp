#include "study/FolderClaim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "report/ResultFileLock.h"

namespace orvane::study {

namespace {

constexpr int kAttempts = 8;

}  // namespace

FolderClaim::FolderClaim(const std::string& folder, FolderUse use, std::size_t shard)
    : folder_(folder.empty() ? "." : folder) {
  namespace fs = std::filesystem;
  folderLock_.path = (fs::path(folder_) / kFolderLockName).string();
  const bool folderAlone = use == FolderUse::kSweep;
  if (!Take(folderLock_, folderAlone)) return;
  if (use != FolderUse::kShard) return;
  shardLock_.path =
      (fs::path(folder_) / (".orvane-sweep-shard-" + std::to_string(shard) + ".lock")).string();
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
  Release(shardLock_);
  Release(folderLock_);
}

}  // namespace orvane::study
