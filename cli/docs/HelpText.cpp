#include "cli/docs/HelpText.h"

#include <sstream>
#include <stdexcept>

namespace orvane::cli::docs {

namespace {

// The column at which an option's help starts when its name and value leave room.
constexpr std::size_t kHelpColumn = 26;

bool IsOptionLine(const std::string& line) {
  return line.rfind("  -", 0) == 0;
}
bool IsContinuation(const std::string& line) {
  return line.size() > kHelpColumn && line.find_first_not_of(' ') == kHelpColumn;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "  --name VALUE   help": a value name has no spaces, and one space after the name means a
// value unless the word starts at the help column (a long flag with its help beside it).
HelpOption OptionOf(const std::string& line) {
  HelpOption option;
  const auto nameEnd = std::min(line.find(' ', 2), line.size());
  option.name = line.substr(2, nameEnd - 2);
  std::size_t rest = nameEnd;
  const bool oneSpace = nameEnd + 1 < line.size() && line[nameEnd + 1] != ' ';
  if (oneSpace && nameEnd + 1 != kHelpColumn) {
    const auto valueEnd = std::min(line.find(' ', nameEnd + 1), line.size());
    option.value = line.substr(nameEnd + 1, valueEnd - nameEnd - 1);
    rest = valueEnd;
  }
  const std::string help = rest < line.size() ? Trimmed(line.substr(rest)) : "";
  if (!help.empty()) option.lines.push_back(help);
  return option;
}

}  // namespace

// A second form of a command, aligned under the first: "       orvane-cli target ...".
const std::string kMoreUsage = "       orvane-cli";

HelpText ParseHelp(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  HelpText help;
  if (!std::getline(in, line) || line.rfind("Usage: ", 0) != 0) {
    throw std::runtime_error("a help text starts with 'Usage: ', not '" + line + "'");
  }
  help.usages.push_back(line.substr(7));
  bool blank = true;
  while (std::getline(in, line)) {
    if (help.description.empty() && help.options.empty() && line.rfind(kMoreUsage, 0) == 0) {
      help.usages.push_back(line.substr(7));
    } else if (IsOptionLine(line)) {
      help.options.push_back(OptionOf(line));
    } else if (IsContinuation(line) && !help.options.empty() && help.notes.empty()) {
      help.options.back().lines.push_back(Trimmed(line));
    } else if (line.empty()) {
      blank = true;
      continue;
    } else if (help.options.empty()) {
      help.description.push_back(line);
    } else {
      if (blank || help.notes.empty()) help.notes.emplace_back();
      help.notes.back().push_back(line);
    }
    blank = false;
  }
  return help;
}

std::vector<std::string> CommandsNamed(const HelpText& help) {
  for (const auto& paragraph : help.notes) {
    std::string text;
    for (const auto& line : paragraph) text += (text.empty() ? "" : " ") + line;
    if (text.rfind("Other commands", 0) != 0) continue;
    std::vector<std::string> commands;
    std::istringstream list(text.substr(text.find(": ") + 2));
    std::string name;
    while (std::getline(list, name, ',')) {
      name = Trimmed(name);
      if (!name.empty() && name.back() == '.') name.pop_back();
      commands.push_back(name);
    }
    return commands;
  }
  return {};
}

}  // namespace orvane::cli::docs
