#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cli/docs/HelpText.h"

namespace orvane::cli::docs {

// The runner's help texts: the single run's, then each command's by name.
struct RunnerHelp {
  HelpText single;
  std::vector<std::pair<std::string, HelpText>> commands;
};

// orvane-cli(1) in roff: the single run's options, a section per command, the exit statuses
// once as a table, then `closingSections` (roff: ENVIRONMENT, FILES, EXAMPLES) before SEE ALSO.
std::string ManPage(const RunnerHelp& help, const std::string& version, const std::string& date,
                    const std::string& closingSections = "");

}  // namespace orvane::cli::docs
