#include "cli/docs/Completion.h"

#include <regex>

namespace orvane::cli::docs {

namespace {

const std::string kGenerated = "made from orvane-cli's --help texts when it is built; do not edit";

std::string Words(const std::string& valueName) {
  std::string words = valueName;
  std::replace(words.begin(), words.end(), '|', ' ');
  return words;
}

std::string OptionNames(const HelpText& help) {
  std::string names;
  for (const auto& option : help.options) names += (names.empty() ? "" : " ") + option.name;
  return names;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The bash `case $prev` that completes the value of the option just typed.
std::string BashValues(const HelpText& help, const OptionWords& words, const std::string& indent) {
  std::string text = indent + "case $prev in\n";
  for (const auto& option : help.options) {
    if (option.value.empty()) continue;
    text += indent + "  " + option.name + ") ";
    if (const auto listed = words.find(option.name); listed != words.end()) {
      text += "_orvane_cli_words \"" + Joined(listed->second) + "\"; return ;;\n";
      continue;
    }
    switch (KindOf(option.value)) {
      case ValueKind::kFile:
        text += "_orvane_cli_files -f";
        break;
      case ValueKind::kDirectory:
        text += "_orvane_cli_files -d";
        break;
      case ValueKind::kWords:
        text += "_orvane_cli_words \"" + Words(option.value) + "\"";
        break;
      case ValueKind::kNone:
        text += ":";
        break;
    }
    text += "; return ;;\n";
  }
  return text + indent + "esac\n";
}

std::string BashCommand(const std::string& name, const HelpText& help, const OptionWords& words) {
  return "    " + name + ")\n" + BashValues(help, words, "      ") +
         "      if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W \"" + OptionNames(help) +
         "\" -- \"$cur\")); else _orvane_cli_files -f; fi\n      ;;\n";
}

// Text inside a single-quoted zsh word and an _arguments description: the first line, without
// the comma or semicolon that runs on into the next.
std::string ZshDescription(const std::vector<std::string>& lines) {
  std::string text = lines.empty() ? "" : lines.front();
  if (!text.empty() && (text.back() == ',' || text.back() == ';')) text.pop_back();
  std::string out;
  for (const char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      if (c == '[' || c == ']' || c == ':' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out;
}

std::string ZshAction(const HelpOption& option, const OptionWords& words) {
  if (const auto listed = words.find(option.name); listed != words.end()) {
    // A name before its '=' is followed by the values, not by a space.
    const bool joined = !listed->second.empty() && listed->second.front().back() == '=';
    return "{compadd" + std::string(joined ? " -S \"\"" : "") + " -- " + Joined(listed->second) +
           "}";
  }
  const std::string& valueName = option.value;
  switch (KindOf(valueName)) {
    case ValueKind::kFile:
      return "_files";
    case ValueKind::kDirectory:
      return "_files -/";
    case ValueKind::kWords:
      return "(" + Words(valueName) + ")";
    case ValueKind::kNone:
      return " ";
  }
  return " ";
}

std::string ZshArguments(const HelpText& help, const OptionWords& words,
                         const std::string& indent) {
  std::string text = indent + "_arguments -S :";
  for (const auto& option : help.options) {
    text += " \\\n" + indent + "  '*" + option.name + (option.value.empty() ? "" : "=") + "[" +
            ZshDescription(option.lines) + "]";
    if (!option.value.empty()) text += ":" + option.value + ":" + ZshAction(option, words);
    text += "'";
  }
  return text + " \\\n" + indent + "  '*:file:_files'\n";
}

}  // namespace

ValueKind KindOf(const std::string& valueName) {
  if (valueName.find("DIR") != std::string::npos) return ValueKind::kDirectory;
  if (valueName.find("FILE") != std::string::npos || valueName.find("OUT") != std::string::npos) {
    return ValueKind::kFile;
  }
  if (std::regex_match(valueName, std::regex("[a-z]+(\\|[a-z]+)+"))) return ValueKind::kWords;
  return ValueKind::kNone;
}

std::string BashCompletion(const RunnerHelp& help, const OptionWords& words) {
  std::string commands;
  for (const auto& command : help.commands)
    commands += (commands.empty() ? "" : " ") + command.first;
  std::string text = "# bash completion for orvane-cli, " + kGenerated + ".\n\n";
  // bash-completion's _filedir quotes names with spaces and follows the user's settings; a
  // shell without the package still gets whole names, one a line.
  text +=
      "_orvane_cli_files() {\n"
      "  if declare -F _filedir >/dev/null; then\n"
      "    if [[ $1 == -d ]]; then _filedir -d; else _filedir; fi\n"
      "    return\n"
      "  fi\n"
      "  compopt -o filenames 2>/dev/null\n"
      "  local IFS=$'\\n'\n"
      "  COMPREPLY=($(compgen \"$1\" -- \"$cur\"))\n"
      "}\n\n"
      "_orvane_cli_words() {\n"
      "  COMPREPLY=($(compgen -W \"$1\" -- \"$cur\"))\n"
      "  [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null\n"
      "  return 0\n"
      "}\n\n";
  text +=
      "_orvane_cli() {\n  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  local command=\n  COMPREPLY=()\n  ((COMP_CWORD > 1)) && command=${COMP_WORDS[1]}\n"
      "  case $command in\n";
  for (const auto& [name, command] : help.commands) text += BashCommand(name, command, words);
  text += "    *)\n" + BashValues(help.single, words, "      ") +
          "      if ((COMP_CWORD == 1)) && [[ $cur != -* ]]; then\n"
          "        COMPREPLY=($(compgen -W \"" +
          commands +
          "\" -- \"$cur\"))\n"
          "      else\n        COMPREPLY=($(compgen -W \"" +
          OptionNames(help.single) + "\" -- \"$cur\"))\n      fi\n      ;;\n  esac\n}\n";
  return text + "complete -F _orvane_cli orvane-cli\n";
}

std::string ZshCompletion(const RunnerHelp& help, const OptionWords& words) {
  std::string text =
      "#compdef orvane-cli\n# zsh completion for orvane-cli, " + kGenerated + ".\n\n";
  text += "_orvane_cli() {\n  local -a commands\n  commands=(\n";
  for (const auto& [name, command] : help.commands) {
    text += "    '" + name + ":" + ZshDescription(command.description) + "'\n";
  }
  text +=
      "  )\n  if ((CURRENT == 2)) && [[ $PREFIX != -* ]]; then\n"
      "    _describe -t commands 'orvane-cli command' commands\n    return\n  fi\n"
      "  case $words[2] in\n";
  for (const auto& [name, command] : help.commands) {
    text += "    " + name + ")\n      shift words\n      ((CURRENT--))\n" +
            ZshArguments(command, words, "      ") + "      ;;\n";
  }
  text += "    *)\n" + ZshArguments(help.single, words, "      ") + "      ;;\n  esac\n}\n\n";
  return text + "_orvane_cli \"$@\"\n";
}

}  // namespace orvane::cli::docs
