#include "explorer/TargetRequest.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "explorer/FieldCaptions.h"
#include "report/NumberText.h"
#include "run/NumberInput.h"
#include "solver/Inputs.h"

namespace orvane::explorer {

namespace {

constexpr double kUnread = std::numeric_limits<double>::quiet_NaN();

// A typed length, or one the request's check refuses: the study words every refusal alike.
long double Typed(const std::string& text, char separator) {
  return run::ParseNumber(text, separator).value_or(kUnread);
}

double Length(const std::string& text, char separator, double empty) {
  if (text.empty()) return empty;
  const long double value = Typed(text, separator);
  return std::isinf(static_cast<double>(value)) ? kUnread : static_cast<double>(value);
}

// A sentence of the view: the study's words, which start in lower case.
TargetAnswer Failure(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return {true, text};
}

}  // namespace

std::variant<study::TargetRequest, std::string> TargetFor(const TargetAsked& asked,
                                                          const run::WindowInputs& base,
                                                          char decimalSeparator) {
  if (asked.hp.empty()) return std::string("Type the wanted Hp");
  study::TargetRequest request;
  request.base = {base, decimalSeparator};
  const long double hp = Typed(asked.hp, decimalSeparator);
  request.wantedHp =
      std::isinf(static_cast<double>(hp)) ? kUnread : study::WantedHpInCm(hp, base.unit);
  request.limits = study::DefaultSearchLimits(base.unit);
  request.limits.from = Length(asked.from, decimalSeparator, request.limits.from);
  request.limits.to = Length(asked.to, decimalSeparator, request.limits.to);
  if (!asked.tolerance.empty()) {
    request.limits.relativeTolerance =
        report::ReadProgramNumber(asked.tolerance, decimalSeparator).value_or(kUnread);
  }
  if (const auto error = study::CheckTarget(request)) return ViewSentence(*error);
  return request;
}

TargetAsked TargetDefaults(solver::Unit unit, char decimalSeparator) {
  const study::SearchLimits limits = study::DefaultSearchLimits(unit);
  return {"", report::ShortestText(limits.from, decimalSeparator),
          report::ShortestText(limits.to, decimalSeparator),
          report::ShortestText(limits.relativeTolerance, '.')};
}

TargetAnswer DescribeTarget(const study::TargetOutcome& outcome,
                            const study::TargetRequest& request) {
  if (outcome.inputFault) {
    return {true, "No gap can run with these inputs: " + ViewWords(*outcome.inputFault)};
  }
  const study::SearchResult& result = outcome.result;
  switch (result.end) {
    case study::SearchEnd::kFound:
      return {false, study::FoundGapText(outcome, request) +
                         (outcome.warnings.empty() ? "" : "Warning: " + outcome.warnings + "\n")};
    case study::SearchEnd::kThickerAtSmallestGap:
      return Failure(study::SearchFailureText(result, request) + "; lower the smallest gap");
    case study::SearchEnd::kThinnerAtLargestGap:
      return Failure(study::SearchFailureText(result, request) + "; raise the largest gap");
    case study::SearchEnd::kRunFailed:
      break;
  }
  return Failure(study::SearchFailureText(result, request));
}

}  // namespace orvane::explorer
