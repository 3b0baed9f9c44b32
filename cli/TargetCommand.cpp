#include "cli/TargetCommand.h"

#include "app/DecimalSeparator.h"
#include "cli/Interruption.h"
#include "cli/StudyCommand.h"
#include "cli/TargetOptions.h"
#include "cli/TargetStudy.h"

namespace orvane::cli {

namespace {

int Fail(std::ostream& err, const std::string& message, int status) {
  return StudyFailure(err, message, status);
}

int Report(const SearchResult& result, const TargetOptions& options, std::ostream& out,
           std::ostream& err) {
  switch (result.end) {
    case SearchEnd::kFound:
      out << FoundGapText(result, options);
      return kExitComplete;
    case SearchEnd::kThickerAtSmallestGap:
      return Fail(err, SearchFailureText(result, options) + "; lower --H0-from",
                  kExitStudyIncomplete);
    case SearchEnd::kThinnerAtLargestGap:
      return Fail(err, SearchFailureText(result, options) + "; raise --H0-to",
                  kExitStudyIncomplete);
    case SearchEnd::kRunFailed:
      break;
  }
  return Fail(err, SearchFailureText(result, options), kExitFloatingPoint);
}

int SearchGap(const TargetOptions& options, std::ostream& out, std::ostream& err) {
  const TargetOutcome outcome =
      FindTargetGap(options, {[] { return InterruptingSignal() != 0; }, {}});
  if (outcome.inputFault) {
    return Fail(err, "no gap can run with these inputs: " + *outcome.inputFault, kExitInputRefused);
  }
  if (InterruptingSignal() != 0) return InterruptedStatus();
  return Report(outcome.result, options, out, err);
}

}  // namespace

int RunTargetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunStudy("target", ParseTarget(args, app::UserDecimalSeparator()), TargetHelp(), out, err,
                  [&](const TargetOptions& options) { return SearchGap(options, out, err); });
}

}  // namespace orvane::cli
