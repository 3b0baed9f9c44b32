#include "study/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane::study {

void ParallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work,
                 const std::function<void(std::size_t)>& finished) {
  std::atomic<std::size_t> next{0};
  std::mutex finishing;
  std::size_t done = 0;
  const auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      work(i);
      const std::lock_guard lock(finishing);
      finished(++done);
    }
  };
  const auto workers = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1));
  std::vector<std::jthread> pool;
  for (std::size_t t = 1; t < workers; ++t) pool.emplace_back(worker);
  worker();
}

unsigned DefaultThreadCount() {
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace orvane::study
