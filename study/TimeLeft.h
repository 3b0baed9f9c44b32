#pragma once

#include <cstddef>
#include <string>

namespace orvane::study {

// "1:05 left", "2:03:10 left"; for whole seconds.
std::string TimeLeftText(long long seconds);

// The time left at the pace so far, `done` of `total` runs taking `elapsed` seconds (done > 0).
std::string TimeLeftText(double elapsed, std::size_t done, std::size_t total);

}  // namespace orvane::study
