#include "cli/SweepRun.h"

#include "cli/ParallelFor.h"
#include "cli/SummaryCsv.h"
#include "cli/SweepPart.h"

namespace orvane::cli {

std::vector<CaseSummary> RunSweepCases(const SweepCases& cases, const SweepOptions& options,
                                       const StudyControl& control, const SweepCaseWork& work) {
  std::vector<CaseSummary> summaries(cases.Count());
  const auto run = [&](std::size_t position) {
    if (control.Stopping()) return;  // the cases not yet begun are dropped
    const app::WindowInputs inputs = cases.Inputs(cases.Index(position));
    summaries[position] = work ? work(position, inputs)
                               : RunCase(inputs, options.base.decimalSeparator, options.converged,
                                         app::ResultFileUse::kSkip);
  };
  ParallelFor(summaries.size(), options.threads, run,
              [&](std::size_t done) { control.Done(done); });
  return summaries;
}

std::string SweepSummary(const SweepCases& cases, const std::vector<CaseSummary>& summaries,
                         const SweepOptions& options) {
  const SummaryForm form{options.base.UnitMm(), options.base.decimalSeparator, options.converged};
  const std::string header = SummaryHeader(form);
  std::string text;
  if (options.shard.asked) {
    text = PartLine({options.shard.index, options.shard.count, cases.Total(),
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

}  // namespace orvane::cli
