#include "study/ParallelFor.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "study/SweepRequest.h"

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
  // A batch task or `taskset` confines the process to some CPUs; more threads than those
  // only take turns.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
    return std::min(static_cast<unsigned>(CPU_COUNT(&allowed)), kMaxThreads);
  }
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
}

}  // namespace orvane::study
