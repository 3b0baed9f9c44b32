#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>

namespace orvane::cli {

// How a sweep shows how far it is: a bar redrawn in place on a terminal, a line now and then
// for a batch log, or nothing.
enum class ProgressForm { kNone, kBar, kLines };

// Progress with the time the rest should take at the pace so far. The bar stands on the last
// line of the terminal: what else is written there goes through Aside, and Finish clears it,
// so that neither rows nor the shell's prompt land on its text. Lines are written no more
// often than `every`.
class ProgressBar {
 public:
  ProgressBar(std::ostream* stream, std::size_t total, ProgressForm form = ProgressForm::kBar,
              std::chrono::steady_clock::duration every = std::chrono::seconds(30))
      : stream_(form == ProgressForm::kNone ? nullptr : stream),
        total_(total),
        form_(form),
        every_(every),
        start_(std::chrono::steady_clock::now()),
        shownAt_(start_) {}
  // `done` of the cases are; may be called from any thread.
  void Update(std::size_t done);
  // Writes, by `write`, what must not run into the bar.
  void Aside(const std::function<void()>& write);
  void Finish();

 private:
  void DrawBar(std::size_t done, std::chrono::steady_clock::time_point now);
  void WriteLine(std::size_t done, std::chrono::steady_clock::time_point now);
  void EraseBar();

  std::ostream* stream_;
  std::size_t total_;
  ProgressForm form_;
  std::chrono::steady_clock::duration every_;
  std::chrono::steady_clock::time_point start_;
  std::mutex mutex_;
  std::string shownBar_;  // what stands on the terminal's line, empty when nothing
  std::size_t shownWidth_ = 0;
  std::chrono::steady_clock::time_point shownAt_;
};

}  // namespace orvane::cli
