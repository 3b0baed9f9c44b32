#pragma once

#include <string>
#include <vector>

namespace orvane::cli::docs {

// One option as a command's --help lists it.
struct HelpOption {
  std::string name;                // "--unit"
  std::string value;               // "mm|cm"; empty for a flag
  std::vector<std::string> lines;  // its help, as wrapped in the help
};

// A command's --help read back: the manual page and the shell completion are made from the
// text the option tables print, so they list what the runner accepts.
struct HelpText {
  std::vector<std::string> usages;  // after "Usage: ", and the forms aligned under it
  std::vector<std::string> description;
  std::vector<HelpOption> options;
  std::vector<std::vector<std::string>> notes;  // the paragraphs after the options
};

HelpText ParseHelp(const std::string& text);

// The commands the single run's help names ("Other commands, ...: sweep, target."), in order.
std::vector<std::string> CommandsNamed(const HelpText& help);

}  // namespace orvane::cli::docs
