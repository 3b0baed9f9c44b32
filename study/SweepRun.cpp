#include "study/SweepRun.h"

#include "study/ParallelFor.h"
#include "study/SummaryCsv.h"
#include "study/SweepPart.h"

namespace orvane::study {

std::vector<CaseSummary> RunSweepCases(const SweepCases& cases, const SweepRequest& request,
                                       const StudyControl& control, const SweepCaseWork& work,
                                       const SweepCaseDone& done) {
  std::vector<CaseSummary> summaries(cases.Count());
  const auto run = [&](std::size_t position) {
    if (control.Stopping()) return;  // the cases not yet begun are dropped
    const run::WindowInputs inputs = cases.Inputs(cases.Index(position));
    summaries[position] = work ? work(position, inputs)
                               : RunStudyCase({inputs, request.base.decimalSeparator},
                                              request.converged, run::ResultFileUse::kSkip);
    if (done) done(position, summaries[position]);
  };
  ParallelFor(summaries.size(), request.threads, run,
              [&](std::size_t done) { control.Done(done); });
  return summaries;
}

namespace {

SummaryForm FormOf(const SweepRequest& request) {
  return {request.base.UnitMm(), request.base.decimalSeparator, request.converged};
}

}  // namespace

std::string SweepSummaryHead(const SweepCases& cases, const SweepRequest& request) {
  const std::string header = SummaryHeader(FormOf(request));
  if (!request.shard.asked) return header;
  return PartLine(
             {request.shard.index, request.shard.count, cases.Total(), cases.Fingerprint(header)}) +
         "\n" + header;
}

std::string SweepSummaryLine(const SweepCases& cases, std::size_t position,
                             const CaseSummary& summary, const SweepRequest& request) {
  const std::size_t index = cases.Index(position);
  return SummaryLine(index + 1, {cases.Inputs(index).fields, summary}, FormOf(request));
}

std::string SweepSummary(const SweepCases& cases, const std::vector<CaseSummary>& summaries,
                         const SweepRequest& request) {
  std::string text = SweepSummaryHead(cases, request);
  for (std::size_t position = 0; position < summaries.size(); ++position) {
    text += SweepSummaryLine(cases, position, summaries[position], request);
  }
  return text;
}

}  // namespace orvane::study
