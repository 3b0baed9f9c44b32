#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane::study {

// The folder a sweep keeps its case files in, made before the sweep's other outputs are opened
// so that they may lie inside it. A sweep refused before it runs takes the folders it made
// away again, as long as they are empty, so that a refusal leaves nothing behind.
class FilesFolder {
 public:
  FilesFolder() = default;
  ~FilesFolder();
  FilesFolder(const FilesFolder&) = delete;
  FilesFolder& operator=(const FilesFolder&) = delete;

  // Makes `dir` and its missing parents; the reason, naming the folder, when that fails.
  std::optional<std::string> Make(const std::string& dir);
  // The sweep runs: the folders stay.
  void Keep() { made_.clear(); }

 private:
  std::vector<std::filesystem::path> made_;  // outermost first
};

}  // namespace orvane::study
