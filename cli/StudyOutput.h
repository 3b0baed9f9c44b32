#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "charts/Drawing.h"
#include "study/AtomicFile.h"

namespace orvane::cli {

// An output file a command was asked for; holds nothing when the option was not given.
class StudyOutput {
 public:
  explicit StudyOutput(const std::string& target) {
    if (!target.empty()) file_.emplace(target);
  }
  bool Wanted() const { return file_.has_value(); }
  // The reason the file cannot be written, found before any work is done.
  std::optional<std::string> Error() const { return file_ ? file_->Error() : std::nullopt; }
  // Writes and renames into place; the reason when that fails.
  std::optional<std::string> CommitText(const std::string& text);
  // The figure drawn by `draw` in the format the file name asks for.
  std::optional<std::string> CommitPlot(const charts::Figure& figure, charts::FigureDrawer draw);

 private:
  std::optional<study::AtomicFile> file_;
};

}  // namespace orvane::cli
