#include "cli/ProgressBar.h"

#include <cstdio>

#include "study/TimeLeft.h"

namespace orvane::cli {

namespace {

constexpr std::size_t kBarWidth = 40;
// Redrawn at least this often while the bar stands still, so that the time left keeps moving.
constexpr std::chrono::seconds kRedraw{1};

}  // namespace

void ProgressBar::Update(std::size_t done) {
  if (stream_ == nullptr || total_ == 0) return;
  const std::size_t width = done * kBarWidth / total_;
  const auto now = std::chrono::steady_clock::now();
  // Redrawing on every case would flood a slow terminal during a long sweep.
  if (shown_ && width == shownWidth_ && done != total_ && now - shownAt_ < kRedraw) return;
  shown_ = true;
  shownWidth_ = width;
  shownAt_ = now;
  const double elapsed = std::chrono::duration<double>(now - start_).count();
  *stream_ << '\r' << '[' << std::string(width, '#') << std::string(kBarWidth - width, ' ') << "] "
           << done << '/' << total_ << ", " << study::TimeLeftText(elapsed, done, total_) << "  "
           << std::flush;
}

void ProgressBar::Finish() {
  if (stream_ != nullptr && shown_) *stream_ << '\n' << std::flush;
}

}  // namespace orvane::cli
