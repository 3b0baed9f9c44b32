#pragma once

#include <cstddef>
#include <functional>

namespace orvane::study {

// Calls work(i) for every i below count on up to `threads` threads, each index exactly once,
// and returns when all are done. `finished(done)` is called after each, one call at a time.
void ParallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work,
                 const std::function<void(std::size_t)>& finished);

// The number of threads when none is asked for: one per CPU the process may run on (its
// affinity, as taskset or a batch scheduler sets it), at most kMaxThreads.
unsigned DefaultThreadCount();

}  // namespace orvane::study
