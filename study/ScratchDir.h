#pragma once

#include <string>

namespace orvane::study {

// The start of a working folder's name; six letters and digits follow.
inline constexpr const char* kWorkingFolderPrefix = ".orvane-study-";

// A private folder for the result files that study runs write, removed with its contents at
// the end, so that parallel cases never share a file name. Held (report::HoldTemporary) while
// it exists, so that a later run removes it only when the program that made it was killed.
class ScratchDir {
 public:
  // Made inside `parent`, or in the system's temporary folder when `parent` is empty.
  explicit ScratchDir(const std::string& parent = "");
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  bool Ok() const { return !path_.empty(); }
  // Why the folder could not be made, naming where and the system's reason.
  const std::string& Error() const { return error_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::string error_;
  int descriptor_ = -1;  // holds the folder's lock
};

}  // namespace orvane::study
