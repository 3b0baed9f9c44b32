#pragma once

#include <cstddef>
#include <ostream>

namespace orvane::cli {

// A one-line bar redrawn in place, for a terminal; draws nothing without a stream.
class ProgressBar {
 public:
  ProgressBar(std::ostream* stream, std::size_t total) : stream_(stream), total_(total) {}
  void Update(std::size_t done);
  // Ends the line, so that what follows starts on a fresh one.
  void Finish();

 private:
  std::ostream* stream_;
  std::size_t total_;
  std::size_t shownWidth_ = 0;
  bool shown_ = false;
};

}  // namespace orvane::cli
