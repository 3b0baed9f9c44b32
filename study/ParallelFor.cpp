#include "study/ParallelFor.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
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

namespace {

// A count of CPUs as a scheduler writes it: digits alone, above zero.
std::optional<unsigned> CpuCount(const char* text) {
  if (text == nullptr) return std::nullopt;
  unsigned count = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, count);
  if (error != std::errc() || stop != end || count == 0) return std::nullopt;
  return count;
}

}  // namespace

unsigned ThreadCountFor(unsigned allowedCpus, const char* cpusPerTask, const char* cpusOnNode) {
  // A site that does not bind tasks to CPUs (Slurm's task/none) leaves the affinity whole, so
  // the allocation is known only from what Slurm tells the task.
  const auto slurm = CpuCount(cpusPerTask) ? CpuCount(cpusPerTask) : CpuCount(cpusOnNode);
  const unsigned cpus = slurm ? std::min(*slurm, allowedCpus) : allowedCpus;
  return std::clamp(cpus, 1u, kMaxThreads);
}

unsigned DefaultThreadCount() {
  // A batch task or `taskset` confines the process to some CPUs; more threads than those
  // only take turns.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const unsigned cpus =
      sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0
          ? static_cast<unsigned>(CPU_COUNT(&allowed))
          : std::max(std::thread::hardware_concurrency(), 1u);
  return ThreadCountFor(cpus, std::getenv("SLURM_CPUS_PER_TASK"),
                        std::getenv("SLURM_CPUS_ON_NODE"));
}

}  // namespace orvane::study
