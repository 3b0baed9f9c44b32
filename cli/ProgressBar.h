#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace orvane::cli {

// A one-line bar redrawn in place, for a terminal, with the time the rest should take at the
// pace so far; draws nothing without a stream.
class ProgressBar {
 public:
  ProgressBar(std::ostream* stream, std::size_t total)
      : stream_(stream), total_(total), start_(std::chrono::steady_clock::now()) {}
  void Update(std::size_t done);
  // Ends the line, so that what follows starts on a fresh one.
  void Finish();

 private:
  std::ostream* stream_;
  std::size_t total_;
  std::chrono::steady_clock::time_point start_;
  std::size_t shownWidth_ = 0;
  std::chrono::steady_clock::time_point shownAt_;
  bool shown_ = false;
};

}  // namespace orvane::cli
