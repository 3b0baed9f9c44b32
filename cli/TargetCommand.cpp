#include "cli/TargetCommand.h"

#include "cli/FieldWords.h"
#include "cli/Interruption.h"
#include "cli/StudyCommand.h"
#include "cli/TargetOptions.h"
#include "run/DecimalSeparator.h"
#include "study/TargetStudy.h"

namespace orvane::cli {

namespace {

int Fail(std::ostream& err, const std::string& message, int status) {
  return StudyFailure(err, message, status);
}

int Report(const study::TargetOutcome& outcome, const study::TargetRequest& options,
           std::ostream& out, std::ostream& err) {
  const study::SearchResult& result = outcome.result;
  switch (result.end) {
    case study::SearchEnd::kFound:
      if (!outcome.warnings.empty()) err << "orvane-cli: warning: " << outcome.warnings << '\n';
      out << study::FoundGapText(outcome, options);
      return kExitComplete;
    case study::SearchEnd::kThickerAtSmallestGap:
      return Fail(err, study::SearchFailureText(result, options) + "; lower --H0-from",
                  kExitStudyIncomplete);
    case study::SearchEnd::kThinnerAtLargestGap:
      return Fail(err, study::SearchFailureText(result, options) + "; raise --H0-to",
                  kExitStudyIncomplete);
    case study::SearchEnd::kRunFailed:
      break;
  }
  return Fail(err, study::SearchFailureText(result, options), kExitFloatingPoint);
}

int SearchGap(const TargetOptions& options, std::ostream& out, std::ostream& err) {
  const study::TargetOutcome outcome =
      study::FindTargetGap(options.request, {[] { return InterruptingSignal() != 0; }, {}});
  if (outcome.inputFault) {
    // A fault that a run would fail on exits as that run would.
    return Fail(err, "no gap can run with these inputs: " + OptionWords(*outcome.inputFault),
                outcome.faultFailsRun ? kExitFloatingPoint : kExitInputRefused);
  }
  if (InterruptingSignal() != 0) return InterruptedStatus();
  return Report(outcome, options.request, out, err);
}

}  // namespace

int RunTargetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunStudy("target", ParseTarget(args, run::UserDecimalSeparator()), TargetHelp(), out, err,
                  [&](const TargetOptions& options) { return SearchGap(options, out, err); });
}

}  // namespace orvane::cli
