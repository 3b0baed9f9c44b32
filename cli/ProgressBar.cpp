#include "cli/ProgressBar.h"

#include <string>

namespace orvane::cli {

namespace {

constexpr std::size_t kBarWidth = 40;

}  // namespace

void ProgressBar::Update(std::size_t done) {
  if (stream_ == nullptr || total_ == 0) return;
  const std::size_t width = done * kBarWidth / total_;
  // Redrawing on every case would flood a slow terminal during a long sweep.
  if (shown_ && width == shownWidth_ && done != total_) return;
  shown_ = true;
  shownWidth_ = width;
  *stream_ << '\r' << '[' << std::string(width, '#') << std::string(kBarWidth - width, ' ') << "] "
           << done << '/' << total_ << std::flush;
}

void ProgressBar::Finish() {
  if (stream_ != nullptr && shown_) *stream_ << '\n' << std::flush;
}

}  // namespace orvane::cli
