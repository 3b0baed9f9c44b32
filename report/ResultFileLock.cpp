#include "report/ResultFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::report {

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as the writing stage creates it

}  // namespace

ResultFileLock::ResultFileLock(const std::string& fileName) : fileName_(fileName) {
  // A file that cannot be opened here is left to the first writing stage to report.
  descriptor_ = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  created_ = descriptor_ >= 0;
  if (descriptor_ < 0 && errno == EEXIST) {
    descriptor_ = ::open(fileName.c_str(), O_WRONLY | O_CLOEXEC);
  }
  if (descriptor_ < 0) return;
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    heldElsewhere_ = errno == EWOULDBLOCK;
    ::close(descriptor_);
    descriptor_ = -1;
  }
}

ResultFileLock::~ResultFileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void ResultFileLock::RemoveIfCreated() {
  if (created_) ::unlink(fileName_.c_str());
  created_ = false;
}

}  // namespace orvane::report
