#include "study/ScratchDir.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "report/ReplacedFile.h"
#include "report/ResultFileLock.h"

namespace orvane::study {

ScratchDir::ScratchDir(const std::string& parent) {
  std::error_code error;
  const std::filesystem::path base =
      parent.empty() ? std::filesystem::temp_directory_path(error) : std::filesystem::path(parent);
  if (error) {
    error_ = "cannot find the temporary folder: " + error.message();
    return;
  }
  std::string pattern = (base / (std::string(kWorkingFolderPrefix) + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot make a working folder in " + base.string() + ": " + std::strerror(errno);
    return;
  }
  path_ = pattern;
  descriptor_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A cleaner that looked before the lock was taken removed the folder: made again next time.
  if (descriptor_ < 0 || !report::HoldTemporary(descriptor_) ||
      !report::StillNamed(descriptor_, path_)) {
    error_ = "cannot hold the working folder " + path_ + ": " + std::strerror(errno);
    ::rmdir(path_.c_str());
    path_.clear();
  }
}

ScratchDir::~ScratchDir() {
  if (!path_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  if (descriptor_ >= 0) ::close(descriptor_);  // held until it is gone
}

}  // namespace orvane::study
