#include "study/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace orvane::study {

namespace {

namespace fs = std::filesystem;

// The file a path names once its symbolic links are followed; a dangling link names the file
// it would create. Empty with `error` set when the links loop or cannot be read.
std::string FollowLinks(const std::string& path, int& error) {
  fs::path current(path);
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current.string();
    std::error_code code;
    const fs::path link = fs::read_symlink(current, code);
    if (code) {
      error = code.value();
      return {};
    }
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  error = ELOOP;
  return {};
}

// Why the user may not replace the file, or 0. Root may write anything, but a file without
// any write permission was meant to stay as it is.
int WriteRefusal(const std::string& path, const struct stat& st) {
  if (::access(path.c_str(), W_OK) != 0) return errno;
  return ::geteuid() == 0 && (st.st_mode & 0222) == 0 ? EACCES : 0;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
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
  destination_ = FollowLinks(target_, error);
  if (destination_.empty()) {
    Fail(error);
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
  const fs::path path(destination_);
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + name.
  std::string name = path.filename().string();
  name.insert(0, 1, '.');
  name.append(".tmp-XXXXXX");
  std::string pattern = (path.parent_path() / name).string();
  descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor_ < 0) {
    Fail(errno);
    return;
  }
  temporary_ = pattern;
  // mkstemp makes the file private; the finished file gets the permissions (and owner) of the
  // file it replaces, or those of a newly created file.
  if (::fchmod(descriptor_, exists ? (st.st_mode & 07777) : NewFileMode()) != 0) {
    Fail(errno);
    return;
  }
  if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
    [[maybe_unused]] const int ignored = ::fchown(descriptor_, st.st_uid, st.st_gid);
  }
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
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(descriptor_, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fail(n < 0 ? errno : ENOSPC);
    written += static_cast<std::size_t>(n);
  }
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
