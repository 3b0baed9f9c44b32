#include "study/SweepRun.h"

#include "study/ParallelFor.h"
#include "study/ProgramVersion.h"
#include "study/SummaryCsv.h"
#include "study/SweepPart.h"

namespace orvane::study {

std::vector<CaseSummary> RunSweepCases(const SweepCases& cases, const SweepRequest& request,
                                       const StudyControl& control, const SweepCaseWork& work,
                                       const SweepCaseDone& done) {
  std::vector<CaseSummary> summaries(cases.Count());
  const auto run = [&](std::size_t position) {
    if (control.Stopping()) return;  // the cases not yet begun are dropped
    const run::RunRequest run = cases.Request(cases.Index(position));
    summaries[position] = work ? work(position, run)
                               : RunStudyCase(run, request.converged, run::ResultFileUse::kSkip);
    if (done) done(position, summaries[position]);
  };
  ParallelFor(summaries.size(), request.threads, run,
              [&](std::size_t done) { control.Done(done); });
  return summaries;
}

SummaryForm FormOf(const SweepRequest& request) {
  return {request.base.UnitMm(), request.base.decimalSeparator, request.converged,
          HasModelOptions(request)};
}

std::string SweepSummaryHead(const SweepCases& cases, const SweepRequest& request) {
  const std::string header = SummaryHeader(FormOf(request));
  if (!request.shard.asked) return header;
  const std::string part = PartColumn({request.shard.index, request.shard.count, cases.Total(),
                                       cases.Fingerprint(header), ProgramVersion()});
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "," + text.
  std::string head = header.substr(0, header.size() - 1);
  head += ',';
  head += part;
  head += '\n';
  return head;
}

std::string SweepSummaryLine(const SweepCases& cases, std::size_t position,
                             const CaseSummary& summary, const SweepRequest& request) {
  const std::size_t index = cases.Index(position);
  const CaseTexts texts = cases.Texts(index);
  std::string line =
      SummaryLine(index + 1, {texts.inputs.fields, summary, texts.options}, FormOf(request));
  // A part's rows end with its identity column, empty.
  if (request.shard.asked) line.insert(line.size() - 1, 1, ',');
  return line;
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
