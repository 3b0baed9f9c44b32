#include "cli/ProgressBar.h"

#include <cstdio>

namespace orvane::cli {

namespace {

constexpr std::size_t kBarWidth = 40;
// Redrawn at least this often while the bar stands still, so that the time left keeps moving.
constexpr std::chrono::seconds kRedraw{1};

}  // namespace

std::string TimeLeftText(long long seconds) {
  char text[32];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld left", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld left", seconds / 60, seconds % 60);
  }
  return text;
}

std::string TimeLeftText(double elapsed, std::size_t done, std::size_t total) {
  return TimeLeftText(
      static_cast<long long>(elapsed / static_cast<double>(done) * (total - done) + 0.5));
}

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
           << done << '/' << total_ << ", " << TimeLeftText(elapsed, done, total_) << "  "
           << std::flush;
}

void ProgressBar::Finish() {
  if (stream_ != nullptr && shown_) *stream_ << '\n' << std::flush;
}

}  // namespace orvane::cli
