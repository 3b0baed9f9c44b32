#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/CliOptions.h"
#include "study/TargetRequest.h"

namespace orvane::cli {

struct TargetOptions {
  SingleRunOptions base;       // unit, the fixed inputs and decimal separator
  std::string hpText;          // as typed
  std::string pmaxText;        // --pmax-below as typed
  std::string adjust = "H0";   // the input searched
  std::optional<double> from;  // values of the adjusted input in the chosen unit
  std::optional<double> to;
  bool gapRangeTyped = false;  // by --H0-from or --H0-to, which only the gap takes
  std::optional<double> tolerance;
  bool converged = false;        // by the model's Hp, not the file's
  study::TargetRequest request;  // what the line asks for, once parsed
};

std::variant<TargetOptions, UsageError> ParseTarget(const std::vector<std::string>& args,
                                                    char defaultSeparator);

std::string TargetHelp();

// From the typed thickness and range in `options` (the inputs and unit set): the request, with
// the unit's defaults where no end was typed. The usage error when it makes no search.
std::optional<std::string> FinishTargetOptions(TargetOptions& options);

}  // namespace orvane::cli
