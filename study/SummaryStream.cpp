#include "study/SummaryStream.h"

#include "study/SweepRun.h"

namespace orvane::study {

SummaryStream::SummaryStream(const SweepCases& cases, const SweepRequest& request, Sink sink)
    : cases_(cases), request_(request), sink_(std::move(sink)), waiting_(cases.Count()) {
  sink_(SweepSummaryHead(cases_, request_));
}

void SummaryStream::Finished(std::size_t position, const CaseSummary& summary) {
  const std::lock_guard lock(mutex_);
  waiting_[position] = summary;
  std::string ready;
  for (; next_ < waiting_.size() && waiting_[next_]; ++next_) {
    ready += SweepSummaryLine(cases_, next_, *waiting_[next_], request_);
    waiting_[next_].reset();
  }
  if (!ready.empty()) sink_(ready);
}

}  // namespace orvane::study
