#include "cli/TargetCommand.h"

#include "app/DecimalSeparator.h"
#include "cli/CaseRunner.h"
#include "cli/InputNames.h"
#include "cli/NumberText.h"
#include "cli/ScratchDir.h"
#include "cli/StudyCommand.h"
#include "cli/TargetOptions.h"

namespace orvane::cli {

namespace {

int Fail(std::ostream& err, const std::string& message, int status) {
  return StudyFailure(err, "target", message, status);
}

// A gap as the user would type it, so that a single run with this text repeats the case.
std::string GapText(double gap, const TargetOptions& options) {
  return ShortestText(gap, options.base.decimalSeparator);
}

std::string HpText(double hpCm, const TargetOptions& options) {
  const bool mm = options.base.inputs.unitItemIndex == 0;
  return ShortestText(mm ? static_cast<double>(hpCm * 10.0L) : hpCm, options.base.decimalSeparator);
}

int Report(const SearchResult& result, const TargetOptions& options, std::ostream& out,
           std::ostream& err) {
  const std::string unit = InputUnit(kGapField, options.base.inputs.unitItemIndex == 0);
  const std::string at = " at H0 = " + GapText(result.gap, options) + " " + unit;
  switch (result.end) {
    case SearchEnd::kFound:
      out << "H0 (" << unit << ") = " << GapText(result.gap, options) << '\n'
          << "Hp (" << unit << ") = " << HpText(result.hp, options) << '\n'
          << "runs = " << result.runs << '\n';
      return kExitComplete;
    case SearchEnd::kThickerAtSmallestGap:
      return Fail(err,
                  "the wanted Hp is exceeded already: Hp = " + HpText(result.hp, options) + at +
                      "; lower --H0-from",
                  kExitStudyIncomplete);
    case SearchEnd::kThinnerAtLargestGap:
      return Fail(err,
                  "the wanted Hp cannot be reached: Hp = " + HpText(result.hp, options) + at +
                      "; raise --H0-to",
                  kExitStudyIncomplete);
    case SearchEnd::kRunFailed:
      break;
  }
  return Fail(err, "the run" + at + " failed: " + result.error, kExitFloatingPoint);
}

// Each run writes its result file into a private folder; the search keeps none of them.
int SearchGap(const TargetOptions& options, std::ostream& out, std::ostream& err) {
  const ScratchDir scratch;
  if (!scratch.Ok()) return Fail(err, "cannot make a working folder", kExitFileNotOpened);
  app::WindowInputs inputs = options.base.inputs;
  inputs.saveFileName = scratch.File("run.txt");
  const auto hpAt = [&](double gap) {
    inputs.fields[kGapField] = GapText(gap, options);
    const CaseSummary summary = RunCase(inputs, options.base.decimalSeparator);
    return summary.ok ? Evaluation{summary.Hp, ""} : Evaluation{std::nullopt, summary.status};
  };
  return Report(SearchMinimumGap(hpAt, options.wantedHp, options.limits), options, out, err);
}

}  // namespace

int RunTargetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunStudy("target", ParseTarget(args, app::UserDecimalSeparator()), TargetHelp(), out, err,
                  [&](const TargetOptions& options) { return SearchGap(options, out, err); });
}

}  // namespace orvane::cli
