#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/TargetSearch.h"

namespace orvane::cli {

struct TargetOptions {
  SingleRunOptions base;       // unit, the fixed inputs and decimal separator; H0 is searched
  std::string hpText;          // as typed
  double wantedHp = 0.0;       // in cm, read as the window reads an input
  std::optional<double> from;  // gaps in the chosen unit
  std::optional<double> to;
  SearchLimits limits;  // gaps in the chosen unit
};

std::variant<TargetOptions, UsageError> ParseTarget(const std::vector<std::string>& args,
                                                    char defaultSeparator);

std::string TargetHelp();

// From the typed thickness and range in `options` (the inputs and unit set): the wanted Hp in
// cm and the searched range, the unit's defaults where no end was typed. The usage error when
// they make no search.
std::optional<std::string> FinishTargetOptions(TargetOptions& options);

}  // namespace orvane::cli
