#include "study/StaleTemporaries.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "report/ReplacedFile.h"
#include "report/ResultFileLock.h"
#include "study/ScratchDir.h"

namespace orvane::study {

namespace {

namespace fs = std::filesystem;

// The prefix, then mkstemp's six letters and digits.
bool NamedAsTemporary(const std::string& name, const std::string& prefix) {
  constexpr std::size_t kLetters = 6;
  return name.size() == prefix.size() + kLetters && name.starts_with(prefix) &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Whether no running program holds `path`; found by taking its lock, which is dropped again
// when the descriptor closes (after the removal, so that no program takes it meanwhile).
template <typename Remove>
bool RemoveWhenUnheld(const fs::path& path, int openFlags, const Remove& remove) {
  const int descriptor = ::open(path.c_str(), openFlags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool stale = report::HoldTemporary(descriptor) && report::StillNamed(descriptor, path);
  if (stale) remove(path);
  ::close(descriptor);
  return stale;
}

template <typename Remove>
std::vector<std::string> RemoveStale(const fs::path& folder, const std::string& prefix,
                                     int openFlags, const Remove& remove) {
  std::vector<std::string> removed;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    if (!NamedAsTemporary(entry->path().filename().string(), prefix)) continue;
    if (RemoveWhenUnheld(entry->path(), openFlags, remove)) {
      removed.push_back(entry->path().string());
    }
  }
  return removed;
}

}  // namespace

std::vector<std::string> RemoveStaleWorkingFolders(const std::string& folder) {
  return RemoveStale(folder.empty() ? "." : folder, kWorkingFolderPrefix, O_RDONLY | O_DIRECTORY,
                     [](const fs::path& path) {
                       std::error_code ignored;
                       fs::remove_all(path, ignored);
                     });
}

std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& target) {
  int error = 0;
  const fs::path destination = report::FollowLinks(target, error);
  if (destination.empty() || !destination.has_filename()) return {};
  const std::string prefix = report::TemporaryPrefix(destination.filename());
  const fs::path folder = destination.parent_path().empty() ? "." : destination.parent_path();
  return RemoveStale(folder, prefix, O_RDONLY,
                     [](const fs::path& path) { ::unlink(path.c_str()); });
}

}  // namespace orvane::study
