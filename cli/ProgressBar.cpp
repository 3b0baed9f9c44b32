#include "cli/ProgressBar.h"

#include <cstdio>

#include "study/TimeLeft.h"

namespace orvane::cli {

namespace {

constexpr std::size_t kBarWidth = 40;
// Redrawn at least this often while the bar stands still, so that the time left keeps moving.
constexpr std::chrono::seconds kRedraw{1};

double Seconds(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double>(span).count();
}

}  // namespace

void ProgressBar::Update(std::size_t done) {
  if (stream_ == nullptr || total_ == 0) return;
  const auto now = std::chrono::steady_clock::now();
  const std::lock_guard lock(mutex_);
  if (form_ == ProgressForm::kLines) {
    WriteLine(done, now);
  } else {
    DrawBar(done, now);
  }
}

void ProgressBar::DrawBar(std::size_t done, std::chrono::steady_clock::time_point now) {
  const std::size_t width = done * kBarWidth / total_;
  // Redrawing on every case would flood a slow terminal during a long sweep.
  if (!shownBar_.empty() && width == shownWidth_ && done != total_ && now - shownAt_ < kRedraw) {
    return;
  }
  shownWidth_ = width;
  shownAt_ = now;
  std::string bar = '[' + std::string(width, '#') + std::string(kBarWidth - width, ' ') + "] ";
  bar += std::to_string(done) + '/' + std::to_string(total_) + ", " +
         study::TimeLeftText(Seconds(now - start_), done, total_) + "  ";
  // The new text is never shorter than what it covers: the time left may lose a digit.
  const std::size_t covered = shownBar_.size();
  shownBar_ = std::move(bar);
  if (shownBar_.size() < covered) shownBar_.resize(covered, ' ');
  *stream_ << '\r' << shownBar_ << std::flush;
}

void ProgressBar::WriteLine(std::size_t done, std::chrono::steady_clock::time_point now) {
  // The end needs no line: the sweep's own output or its exit says it.
  if (done == total_ || now - shownAt_ < every_) return;
  shownAt_ = now;
  *stream_ << "orvane-cli: " << done << " of " << total_ << " cases done, "
           << study::TimeLeftText(Seconds(now - start_), done, total_) << '\n'
           << std::flush;
}

void ProgressBar::EraseBar() {
  if (shownBar_.empty()) return;
  *stream_ << '\r' << std::string(shownBar_.size(), ' ') << '\r';
}

void ProgressBar::Aside(const std::function<void()>& write) {
  const std::lock_guard lock(mutex_);
  if (stream_ == nullptr || shownBar_.empty()) {
    write();
    return;
  }
  EraseBar();
  *stream_ << std::flush;
  write();
  *stream_ << shownBar_ << std::flush;
}

void ProgressBar::Finish() {
  const std::lock_guard lock(mutex_);
  if (stream_ == nullptr || shownBar_.empty()) return;
  EraseBar();
  *stream_ << std::flush;
  shownBar_.clear();
}

}  // namespace orvane::cli
