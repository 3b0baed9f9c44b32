#include "cli/TargetCommand.h"

#include "cli/ArgumentNumber.h"
#include "cli/FieldWords.h"
#include "cli/Interruption.h"
#include "cli/JsonReports.h"
#include "cli/StudyCommand.h"
#include "cli/TargetOptions.h"
#include "run/DecimalSeparator.h"
#include "study/TargetStudy.h"

namespace orvane::cli {

namespace {

int Fail(std::ostream& err, const std::string& message, int status) {
  return StudyFailure(err, message, status);
}

// The status, the message of a search that found no gap, and the advice on the range.
struct Ending {
  int status;
  std::string message;
  std::string advice;
};

Ending EndingOf(const study::SearchResult& result, const study::TargetRequest& request) {
  const std::string why = study::SearchFailureText(result, request);
  switch (result.end) {
    case study::SearchEnd::kFound:
      return {kExitComplete, "", ""};
    case study::SearchEnd::kThickerAtSmallestGap:
      return {kExitStudyIncomplete, why, "; lower --H0-from"};
    case study::SearchEnd::kThinnerAtLargestGap:
      return {kExitStudyIncomplete, why, "; raise --H0-to"};
    case study::SearchEnd::kRunFailed:
      break;
  }
  return {kExitFloatingPoint, why, ""};
}

int Report(const study::TargetOutcome& outcome, const TargetOptions& options, std::ostream& out,
           std::ostream& err) {
  const study::SearchResult& result = outcome.result;
  const Ending ending = EndingOf(result, options.request);
  if (options.base.json) {
    // JSON never follows the locale, not even in its messages.
    study::TargetRequest plain = options.request;
    plain.base.decimalSeparator = '.';
    const double wanted =
        static_cast<double>(*ReadArgumentNumber(options.hpText, options.base.decimalSeparator));
    out << TargetJson(result, options.request, wanted, ending.status,
                      EndingOf(result, plain).message);
  } else if (result.end == study::SearchEnd::kFound) {
    out << study::FoundGapText(outcome, options.request);
  }
  if (result.end == study::SearchEnd::kFound && !outcome.warnings.empty()) {
    err << "orvane-cli: warning: " << outcome.warnings << '\n';
  }
  if (result.end == study::SearchEnd::kFound) return kExitComplete;
  return Fail(err, ending.message + ending.advice, ending.status);
}

int SearchGap(const TargetOptions& options, std::ostream& out, std::ostream& err) {
  const study::TargetOutcome outcome =
      study::FindTargetGap(options.request, {[] { return InterruptingSignal() != 0; }, {}});
  if (outcome.inputFault) {
    const std::string message =
        "no gap can run with these inputs: " + OptionWords(*outcome.inputFault);
    // A fault that a run would fail on exits as that run would.
    const int status = outcome.faultFailsRun ? kExitFloatingPoint : kExitInputRefused;
    if (options.base.json) out << TargetRefusedJson(message, status);
    return Fail(err, message, status);
  }
  if (InterruptingSignal() != 0) return InterruptedStatus();
  return Report(outcome, options, out, err);
}

}  // namespace

int RunTargetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunStudy("target", ParseTarget(args, run::UserDecimalSeparator()), TargetHelp(), out, err,
                  [&](const TargetOptions& options) { return SearchGap(options, out, err); });
}

}  // namespace orvane::cli
