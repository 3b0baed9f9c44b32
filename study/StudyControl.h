#pragma once

#include <cstddef>
#include <functional>

namespace orvane::study {

// How a front-end steers a running study: the runner asks `stop` before each run it begins
// (the runs under way finish) and tells `progress` how many are done after each. Either may be
// empty: never stop, tell nobody.
struct StudyControl {
  std::function<bool()> stop;
  std::function<void(std::size_t done)> progress;

  bool Stopping() const { return stop && stop(); }
  void Done(std::size_t done) const {
    if (progress) progress(done);
  }
};

}  // namespace orvane::study
