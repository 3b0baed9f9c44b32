#pragma once

#include <optional>
#include <string>

#include "cli/CliOptions.h"
#include "cli/OptionTable.h"

namespace orvane::cli {

// The options of the model beyond the legacy one (--n, --sigma, --cover-modulus,
// --cover-thickness, --exit), shared by every command that runs the model; none given is the legacy
// model.
OptionTable<SingleRunOptions> ModelRows();

// Sets model option `row` (an index of solver::kModelInputs) from its typed text; the error
// names the option.
std::optional<std::string> SetModelOption(SingleRunOptions& options, std::size_t row,
                                          const std::string& text);

// Sets where the bead ends from the text after --exit; the error names the option.
std::optional<std::string> SetExitCondition(SingleRunOptions& options, const std::string& text);

}  // namespace orvane::cli
