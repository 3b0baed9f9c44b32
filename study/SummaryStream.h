#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "study/CaseRunner.h"
#include "study/SweepCases.h"
#include "study/SweepRequest.h"

namespace orvane::study {

// Hands a sweep's summary to `sink` piece by piece while the cases run: the head at once, then
// the lines of every case as soon as all cases before it are done, so that a reader at the
// other end of a pipe sees rows in case order long before the sweep ends. The pieces joined are
// the bytes of SweepSummary.
class SummaryStream {
 public:
  using Sink = std::function<void(const std::string& text)>;

  SummaryStream(const SweepCases& cases, const SweepRequest& request, Sink sink);

  // Case `position` of the shard is done; may be called from any thread.
  void Finished(std::size_t position, const CaseSummary& summary);

 private:
  const SweepCases& cases_;
  const SweepRequest& request_;
  Sink sink_;
  std::mutex mutex_;
  std::vector<std::optional<CaseSummary>> waiting_;
  std::size_t next_ = 0;
};

}  // namespace orvane::study
