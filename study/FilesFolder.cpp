#include "study/FilesFolder.h"

#include <system_error>

namespace orvane::study {

namespace fs = std::filesystem;

std::optional<std::string> FilesFolder::Make(const std::string& dir) {
  if (dir.empty()) return std::nullopt;
  std::error_code error;
  fs::path missing = fs::absolute(dir, error).lexically_normal();
  while (!missing.empty() && missing != missing.parent_path()) {
    std::error_code absent;
    if (fs::symlink_status(missing, absent).type() != fs::file_type::not_found) break;
    made_.insert(made_.begin(), missing);
    missing = missing.parent_path();
  }
  fs::create_directories(dir, error);
  if (!error && !fs::is_directory(dir, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) return "cannot make folder " + dir + ": " + error.message();
  return std::nullopt;
}

FilesFolder::~FilesFolder() {
  std::error_code ignored;
  // Innermost first; fs::remove leaves a folder that is not empty.
  for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) fs::remove(*folder, ignored);
}

}  // namespace orvane::study
