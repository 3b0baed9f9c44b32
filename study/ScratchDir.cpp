#include "study/ScratchDir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace orvane::study {

ScratchDir::ScratchDir(const std::string& parent) {
  std::error_code error;
  const std::filesystem::path base =
      parent.empty() ? std::filesystem::temp_directory_path(error) : std::filesystem::path(parent);
  if (error) {
    error_ = "cannot find the temporary folder: " + error.message();
    return;
  }
  std::string pattern = (base / ".orvane-study-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) {
    path_ = pattern;
  } else {
    error_ = "cannot make a working folder in " + base.string() + ": " + std::strerror(errno);
  }
}

ScratchDir::~ScratchDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace orvane::study
