#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "run/RunSequence.h"
#include "study/CaseRunner.h"
#include "study/StudyControl.h"
#include "study/SummaryCsv.h"
#include "study/SweepCases.h"

// Running a sweep and writing its summary, apart from the command line, so that every
// front-end runs the same cases and writes the same bytes.
namespace orvane::study {

// One case of the sweep: the shard's `position`-th, with its inputs and model options.
using SweepCaseWork =
    std::function<CaseSummary(std::size_t position, const run::RunRequest& request)>;

// Runs every case of the shard on `request.threads` threads; the summaries are in the shard's
// case order whatever the threads. Without `work` a case runs as `RunStudyCase` with no result
// file. A case not begun once `control` stops is left out: its summary stays empty (not ok,
// no status).
// `done`, when given, is told of each case run as soon as it ends, from the thread that ran it.
using SweepCaseDone = std::function<void(std::size_t position, const CaseSummary& summary)>;
std::vector<CaseSummary> RunSweepCases(const SweepCases& cases, const SweepRequest& request,
                                       const StudyControl& control, const SweepCaseWork& work = {},
                                       const SweepCaseDone& done = {});

// The summary as one machine writes it: a shard's part has a last column, empty, whose title
// tells `merge` which part of which sweep by which program it is.
std::string SweepSummary(const SweepCases& cases, const std::vector<CaseSummary>& summaries,
                         const SweepRequest& request);

// The layout of the sweep's summary.
SummaryForm FormOf(const SweepRequest& request);

// The pieces of SweepSummary: the header; the line of the shard's `position`-th case.
std::string SweepSummaryHead(const SweepCases& cases, const SweepRequest& request);
std::string SweepSummaryLine(const SweepCases& cases, std::size_t position,
                             const CaseSummary& summary, const SweepRequest& request);

}  // namespace orvane::study
