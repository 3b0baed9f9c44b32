#include "report/ReplacedFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "report/ResultFileLock.h"

namespace orvane::report {

namespace fs = std::filesystem;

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

std::string TemporaryPrefix(const std::string& fileName) {
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + name.
  std::string prefix = fileName;
  prefix.insert(0, 1, '.');
  prefix.append(".tmp-");
  return prefix;
}

bool HoldTemporary(int descriptor) {
  return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

bool WriteProtectedForRoot(const struct stat& st) {
  return ::geteuid() == 0 && (st.st_mode & 0222) == 0;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int MakeTemporaryBeside(const std::string& destination, const struct stat* earlier,
                        std::string& temporary) {
  const fs::path path(destination);
  std::string pattern =
      (path.parent_path() / (TemporaryPrefix(path.filename()) + "XXXXXX")).string();
  const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) return -1;
  // A cleaner that looked between the two steps took it for a stale one; it was empty.
  if (!HoldTemporary(descriptor) || !StillNamed(descriptor, pattern)) {
    ::close(descriptor);
    errno = EAGAIN;
    return -1;
  }
  // mkstemp makes the file private; the finished file gets the permissions (and owner) of the
  // file it replaces, or those of a newly created file.
  if (::fchmod(descriptor, earlier ? (earlier->st_mode & 07777) : NewFileMode()) != 0) {
    const int error = errno;
    ::close(descriptor);
    ::unlink(pattern.c_str());
    errno = error;
    return -1;
  }
  if (earlier && (earlier->st_uid != ::geteuid() || earlier->st_gid != ::getegid())) {
    [[maybe_unused]] const int ignored = ::fchown(descriptor, earlier->st_uid, earlier->st_gid);
  }
  temporary = pattern;
  return descriptor;
}

}  // namespace orvane::report
