#include "explorer/TargetRequest.h"

#include <array>
#include <cctype>
#include <vector>

#include "cli/NumberText.h"
#include "solver/Inputs.h"

namespace orvane::explorer {

namespace {

struct Field {
  const char* option;
  const char* caption;  // as the view names it in errors
  std::string TargetAsked::*text;
};

constexpr std::array<Field, 4> kFields = {{
    {"--hp", "the wanted Hp", &TargetAsked::hp},
    {"--H0-from", "the smallest gap", &TargetAsked::from},
    {"--H0-to", "the largest gap", &TargetAsked::to},
    {"--tolerance", "the tolerance", &TargetAsked::tolerance},
}};

// `option` in `message` replaced by `caption` wherever it stands as a whole word.
void ReplaceOption(std::string& message, const std::string& option, const std::string& caption) {
  for (auto at = message.find(option); at != std::string::npos; at = message.find(option, at)) {
    const std::size_t end = at + option.size();
    const bool whole = end == message.size() || message[end] == ' ';
    if (whole) message.replace(at, option.size(), caption);
    at += whole ? caption.size() : option.size();
  }
}

// The command line's messages name its options; the view names its fields, and the window's
// inputs by their short names.
std::string InViewWords(std::string message) {
  for (const Field& field : kFields) ReplaceOption(message, field.option, field.caption);
  for (const solver::InputRow& input : solver::kInputs) {
    ReplaceOption(message, "--" + std::string(input.name), std::string(input.name));
  }
  return message;
}

// A sentence of the view: the command line's words, which start in lower case after its name.
TargetAnswer Failure(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return {true, text};
}

}  // namespace

std::variant<cli::TargetOptions, std::string> TargetFor(const TargetAsked& asked,
                                                        const app::WindowInputs& base,
                                                        char decimalSeparator) {
  if (asked.hp.empty()) return std::string("Type the wanted Hp");
  std::vector<std::string> args = {"--unit", base.unit == solver::Unit::kMm ? "mm" : "cm",
                                   "--decimal-separator", std::string(1, decimalSeparator)};
  for (const Field& field : kFields) {
    if ((asked.*field.text).empty()) continue;
    args.push_back(field.option);
    args.push_back(asked.*field.text);
  }
  auto parsed = cli::ParseTarget(args, decimalSeparator);
  if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
    return Failure(InViewWords(error->message)).text;
  }
  auto options = std::get<cli::TargetOptions>(std::move(parsed));
  options.base.inputs = base;  // the window's inputs, not the command line's defaults
  return options;
}

TargetAsked TargetDefaults(solver::Unit unit, char decimalSeparator) {
  // Read as the command line reads a line that types none of them.
  const auto parsed = cli::ParseTarget(
      {"--hp", "1", "--unit", unit == solver::Unit::kMm ? "mm" : "cm"}, decimalSeparator);
  const cli::SearchLimits& limits = std::get<cli::TargetOptions>(parsed).limits;
  return {"", cli::ShortestText(limits.from, decimalSeparator),
          cli::ShortestText(limits.to, decimalSeparator),
          cli::ShortestText(limits.relativeTolerance, '.')};
}

TargetAnswer DescribeTarget(const cli::TargetOutcome& outcome, const cli::TargetOptions& options) {
  if (outcome.inputFault) {
    return {true, "No gap can run with these inputs: " + InViewWords(*outcome.inputFault)};
  }
  const cli::SearchResult& result = outcome.result;
  switch (result.end) {
    case cli::SearchEnd::kFound:
      return {false, cli::FoundGapText(result, options)};
    case cli::SearchEnd::kThickerAtSmallestGap:
      return Failure(cli::SearchFailureText(result, options) + "; lower the smallest gap");
    case cli::SearchEnd::kThinnerAtLargestGap:
      return Failure(cli::SearchFailureText(result, options) + "; raise the largest gap");
    case cli::SearchEnd::kRunFailed:
      break;
  }
  return Failure(cli::SearchFailureText(result, options));
}

}  // namespace orvane::explorer
