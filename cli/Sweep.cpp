#include "cli/Sweep.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/DecimalSeparator.h"
#include "cli/CaseRunner.h"
#include "cli/ParallelFor.h"
#include "cli/ProgressBar.h"
#include "cli/ScratchDir.h"
#include "cli/StudyCommand.h"
#include "cli/StudyOutput.h"
#include "cli/SummaryCsv.h"
#include "cli/SweepOptions.h"
#include "cli/SweepPlots.h"

namespace orvane::cli {

namespace {

std::string CaseFileName(std::size_t index, std::size_t count) {
  std::string number = std::to_string(index + 1);
  const std::size_t width = std::max<std::size_t>(4, std::to_string(count).size());
  number.insert(0, width - number.size(), '0');
  return "case-" + number + ".txt";
}

// The first varied input in the outer loop, the second in the inner one.
std::vector<app::WindowInputs> BuildCases(const SweepOptions& options, const ScratchDir& scratch) {
  const VariedInput& outer = options.varied.front();
  const VariedInput* inner = options.varied.size() > 1 ? &options.varied[1] : nullptr;
  const std::size_t innerCount = inner ? inner->texts.size() : 1;
  const std::size_t count = outer.texts.size() * innerCount;
  std::vector<app::WindowInputs> cases(count, options.base.inputs);
  for (std::size_t i = 0; i < count; ++i) {
    cases[i].fields[outer.field] = outer.texts[i / innerCount];
    if (inner) cases[i].fields[inner->field] = inner->texts[i % innerCount];
    cases[i].saveFileName = scratch.File(CaseFileName(i, count));
  }
  return cases;
}

// Moves a finished case's result file into the --files folder, or removes it at once: left
// until the end, a large sweep's files would all be written back to disk for nothing. False
// when a file to keep could not be moved.
bool SettleResultFile(const std::string& file, bool keep, const std::string& dir,
                      const std::string& name) {
  if (!keep) {
    std::remove(file.c_str());
    return true;
  }
  return std::rename(file.c_str(), (std::filesystem::path(dir) / name).c_str()) == 0;
}

struct SweepRuns {
  std::vector<CaseSummary> summaries;
  std::optional<std::string> fileError;  // the first result file that could not be kept
};

SweepRuns RunCases(const std::vector<app::WindowInputs>& cases, const SweepOptions& options,
                   std::ostream* progress) {
  SweepRuns runs{std::vector<CaseSummary>(cases.size()), std::nullopt};
  std::vector<char> notKept(cases.size(), 0);
  ProgressBar bar(progress, cases.size());
  const auto run = [&](std::size_t i) {
    runs.summaries[i] = RunCase(cases[i], options.base.decimalSeparator);
    const bool keep = runs.summaries[i].ok && !options.filesDir.empty();
    const std::string name = CaseFileName(i, cases.size());
    notKept[i] = !SettleResultFile(cases[i].saveFileName, keep, options.filesDir, name);
  };
  ParallelFor(cases.size(), options.threads, run, [&](std::size_t done) { bar.Update(done); });
  bar.Finish();
  const auto failed = std::find(notKept.begin(), notKept.end(), 1);
  if (failed != notKept.end()) {
    const auto index = static_cast<std::size_t>(failed - notKept.begin());
    runs.fileError = "cannot write " + options.filesDir + "/" + CaseFileName(index, cases.size());
  }
  return runs;
}

std::optional<std::string> MakeFolder(const std::string& dir) {
  if (dir.empty()) return std::nullopt;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || !std::filesystem::is_directory(dir)) return "cannot make folder " + dir;
  return std::nullopt;
}

std::vector<CaseRow> Rows(const std::vector<app::WindowInputs>& cases,
                          const std::vector<CaseSummary>& summaries) {
  std::vector<CaseRow> rows;
  for (std::size_t i = 0; i < cases.size(); ++i) rows.push_back({cases[i].fields, summaries[i]});
  return rows;
}

int Fail(std::ostream& err, const std::string& message, int status) {
  return StudyFailure(err, "sweep", message, status);
}

int Sweep(const SweepOptions& options, std::ostream& out, std::ostream& err, bool showProgress) {
  StudyOutput csv(options.csvFile);
  StudyOutput plot(options.plotFile);
  if (const auto error = csv.Error().has_value() ? csv.Error() : plot.Error()) {
    return Fail(err, *error, kExitFileNotOpened);
  }
  if (const auto error = MakeFolder(options.filesDir)) return Fail(err, *error, kExitFileNotOpened);
  const ScratchDir scratch(options.filesDir);
  if (!scratch.Ok()) return Fail(err, "cannot make a working folder", kExitFileNotOpened);

  const auto cases = BuildCases(options, scratch);
  const auto [summaries, fileError] = RunCases(cases, options, showProgress ? &err : nullptr);
  if (fileError) return Fail(err, *fileError, kExitFileNotOpened);
  const bool unitMm = options.base.inputs.unitItemIndex == 0;
  const std::string table = SummaryCsv(Rows(cases, summaries), unitMm);
  if (!csv.Wanted()) out << table;
  if (const auto error = csv.Wanted() ? csv.CommitText(table) : std::nullopt) {
    return Fail(err, *error, kExitFileNotOpened);
  }
  if (plot.Wanted()) {
    if (const auto error = plot.CommitPlot(SweepFigure(options.varied, summaries, unitMm))) {
      return Fail(err, *error, kExitFileNotOpened);
    }
  }
  const bool allOk =
      std::all_of(summaries.begin(), summaries.end(), [](const CaseSummary& s) { return s.ok; });
  return allOk ? kExitComplete : kExitStudyIncomplete;
}

}  // namespace

int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    bool showProgress) {
  return RunStudy(
      "sweep", ParseSweep(args, app::UserDecimalSeparator()), SweepHelp(), out, err,
      [&](const SweepOptions& options) { return Sweep(options, out, err, showProgress); });
}

}  // namespace orvane::cli
