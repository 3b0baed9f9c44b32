#include "study/SweepRun.h"

#include "study/ParallelFor.h"
#include "study/SummaryCsv.h"
#include "study/SweepPart.h"

namespace orvane::study {

std::vector<CaseSummary> RunSweepCases(const SweepCases& cases, const SweepRequest& request,
                                       const StudyControl& control, const SweepCaseWork& work) {
  std::vector<CaseSummary> summaries(cases.Count());
  const auto run = [&](std::size_t position) {
    if (control.Stopping()) return;  // the cases not yet begun are dropped
    const run::WindowInputs inputs = cases.Inputs(cases.Index(position));
    summaries[position] = work ? work(position, inputs)
                               : RunStudyCase({inputs, request.base.decimalSeparator},
                                              request.converged, run::ResultFileUse::kSkip);
  };
  ParallelFor(summaries.size(), request.threads, run,
              [&](std::size_t done) { control.Done(done); });
  return summaries;
}

std::string SweepSummary(const SweepCases& cases, const std::vector<CaseSummary>& summaries,
                         const SweepRequest& request) {
  const SummaryForm form{request.base.UnitMm(), request.base.decimalSeparator, request.converged};
  const std::string header = SummaryHeader(form);
  std::string text;
  if (request.shard.asked) {
    text = PartLine({request.shard.index, request.shard.count, cases.Total(),
                     cases.Fingerprint(header)}) +
           "\n";
  }
  text += header;
  for (std::size_t position = 0; position < summaries.size(); ++position) {
    const std::size_t index = cases.Index(position);
    text += SummaryLine(index + 1, {cases.Inputs(index).fields, summaries[position]}, form);
  }
  return text;
}

}  // namespace orvane::study
