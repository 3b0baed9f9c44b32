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

int Report(const study::SearchResult& result, const study::TargetRequest& options,
           std::ostream& out, std::ostream& err) {
  switch (result.end) {
    case study::SearchEnd::kFound:
      out << study::FoundGapText(result, options);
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
    return Fail(err, "no gap can run with these inputs: " + OptionWords(*outcome.inputFault),
                kExitInputRefused);
  }
  if (InterruptingSignal() != 0) return InterruptedStatus();
  return Report(outcome.result, options.request, out, err);
}

}  // namespace

int RunTargetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunStudy("target", ParseTarget(args, run::UserDecimalSeparator()), TargetHelp(), out, err,
                  [&](const TargetOptions& options) { return SearchGap(options, out, err); });
}

}  // namespace orvane::cli
