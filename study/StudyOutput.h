#pragma once

#include <optional>
#include <string>

#include "study/AtomicFile.h"

namespace orvane::study {

// An output file a front-end was asked for; holds nothing when none was asked for. Created at
// once, so that an unwritable file is found before any work is done.
class StudyOutput {
 public:
  explicit StudyOutput(const std::string& target) {
    if (!target.empty()) file_.emplace(target);
  }
  bool Wanted() const { return file_.has_value(); }
  const std::string& Target() const { return file_->Target(); }
  // The reason the file cannot be written, found before any work is done.
  std::optional<std::string> Error() const { return file_ ? file_->Error() : std::nullopt; }
  // Writes `bytes` as the whole content and renames into place; the reason when that fails.
  std::optional<std::string> CommitText(const std::string& bytes);

 private:
  std::optional<AtomicFile> file_;
};

}  // namespace orvane::study
