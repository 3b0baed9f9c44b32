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

// orvane-cli(1) in roff: the single run's options, then a section per command.
std::string ManPage(const RunnerHelp& help, const std::string& version, const std::string& date);

}  // namespace orvane::cli::docs
