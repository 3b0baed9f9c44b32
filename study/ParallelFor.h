#pragma once

#include <cstddef>
#include <functional>

namespace orvane::study {

// Calls work(i) for every i below count on up to `threads` threads, each index exactly once,
// and returns when all are done. `finished(done)` is called after each, one call at a time.
void ParallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work,
                 const std::function<void(std::size_t)>& finished);

// The number of threads when none is asked for: one per CPU the process may run on (its
// affinity, as taskset or a batch scheduler sets it), fewer when Slurm gives the task fewer
// (SLURM_CPUS_PER_TASK, else SLURM_CPUS_ON_NODE), at most kMaxThreads.
unsigned DefaultThreadCount();

// DefaultThreadCount from the CPUs of the affinity and Slurm's two variables (null when unset).
unsigned ThreadCountFor(unsigned allowedCpus, const char* cpusPerTask, const char* cpusOnNode);

}  // namespace orvane::study
