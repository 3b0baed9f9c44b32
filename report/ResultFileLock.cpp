#include "report/ResultFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::report {

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as the writing stage creates it
constexpr int kAttempts = 8;

}  // namespace

bool StillNamed(int descriptor, const std::string& path) {
  struct stat open {};
  struct stat named {};
  return ::fstat(descriptor, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

ResultFileLock::ResultFileLock(const std::string& fileName) : fileName_(fileName) {
  // A name that changes file under every attempt is left to the writing stages.
  for (int attempt = 0; attempt < kAttempts && descriptor_ < 0 && !heldElsewhere_; ++attempt) {
    if (!TryLock() || StillNamed(descriptor_, fileName_)) return;
    ::close(descriptor_);
    descriptor_ = -1;
    created_ = false;
  }
}

bool ResultFileLock::TryLock() {
  // A file that cannot be opened here is left to the first writing stage to report. Opened
  // without waiting: a FIFO without a reader must not hold the run.
  constexpr int kFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  descriptor_ = ::open(fileName_.c_str(), kFlags | O_CREAT | O_EXCL, kNewFileMode);
  created_ = descriptor_ >= 0;
  if (descriptor_ < 0 && errno == EEXIST) descriptor_ = ::open(fileName_.c_str(), kFlags);
  if (descriptor_ < 0) return false;
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    heldElsewhere_ = errno == EWOULDBLOCK;
    ::close(descriptor_);
    descriptor_ = -1;
    return false;
  }
  return true;
}

ResultFileLock::~ResultFileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void ResultFileLock::RemoveIfCreated() {
  if (created_ && descriptor_ >= 0 && StillNamed(descriptor_, fileName_)) {
    ::unlink(fileName_.c_str());
  }
  created_ = false;
}

}  // namespace orvane::report
