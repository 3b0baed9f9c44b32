#include "study/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "report/ReplacedFile.h"
#include "report/StopSignal.h"
#include "study/FolderClaim.h"
#include "study/StaleTemporaries.h"

namespace orvane::study {

namespace {

// Why the user may not replace the file, or 0.
int WriteRefusal(const std::string& path, const struct stat& st) {
  if (::access(path.c_str(), W_OK) != 0) return errno;
  return report::WriteProtectedForRoot(st) ? EACCES : 0;
}

}  // namespace

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {
  Open();
}

void AtomicFile::Open() {
  if (target_.empty()) {
    Fail(ENOENT);
    return;
  }
  int error = 0;
  destination_ = report::FollowLinks(target_, error);
  if (destination_.empty()) {
    Fail(error);
    return;
  }
  if (auto refusal = HeldFolderRefusal(target_)) {
    error_ = std::move(refusal);
    return;
  }
  struct stat st {};
  const bool exists = ::stat(destination_.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    Fail(EISDIR);
    return;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    // Non-blocking only for the open: a FIFO without a reader fails rather than hangs.
    descriptor_ = ::open(destination_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor_ < 0) Fail(errno);
    const int flags = descriptor_ < 0 ? -1 : ::fcntl(descriptor_, F_GETFL);
    if (descriptor_ >= 0 && (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) < 0))
      Fail(errno);
    return;
  }
  if (const int refusal = exists ? WriteRefusal(destination_, st) : 0; refusal != 0) {
    Fail(refusal);
    return;
  }
  RemoveStaleTemporaryFiles(destination_);  // what a killed run left for this name
  descriptor_ = report::MakeTemporaryBeside(destination_, exists ? &st : nullptr, temporary_);
  if (descriptor_ < 0) Fail(errno);
}

AtomicFile::~AtomicFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!committed_ && !temporary_.empty()) {
    ::unlink(temporary_.c_str());
  }
}

bool AtomicFile::Fail(int error) {
  if (!error_) error_ = "cannot write " + target_ + ": " + std::strerror(error);
  return false;
}

bool AtomicFile::Write(const std::string& bytes) {
  if (error_) return false;
  if (!temporary_.empty() &&
      (::ftruncate(descriptor_, 0) != 0 || ::lseek(descriptor_, 0, SEEK_SET) < 0))
    return Fail(errno);
  if (const int error = report::WriteAll(descriptor_, bytes)) return Fail(error);
  return true;
}

bool AtomicFile::Commit() {
  if (error_) return false;
  const int descriptor = descriptor_;
  descriptor_ = -1;
  // A full disk or a lost network file system may show only now.
  if (!temporary_.empty() && ::fsync(descriptor) != 0) {
    ::close(descriptor);
    return Fail(errno);
  }
  if (::close(descriptor) != 0 && errno != EINTR) return Fail(errno);
  if (temporary_.empty()) {
    committed_ = true;
    return true;
  }
  if (::rename(temporary_.c_str(), destination_.c_str()) != 0) return Fail(errno);
  committed_ = true;
  return true;
}

std::optional<std::string> WriteWhole(const std::string& path, const std::string& bytes) {
  AtomicFile file(path);
  if (!file.Write(bytes) || !file.Commit()) return file.Error().value_or("cannot write " + path);
  return std::nullopt;
}

}  // namespace orvane::study
