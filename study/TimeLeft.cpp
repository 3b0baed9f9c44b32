#include "study/TimeLeft.h"

#include <cstdio>

namespace orvane::study {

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

}  // namespace orvane::study
