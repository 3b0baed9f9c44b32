#include "cli/docs/ManPage.h"

#include <algorithm>
#include <cctype>

namespace orvane::cli::docs {

namespace {

// Text as roff prints it: a backslash escaped, a dash that starts a word a minus sign (as in
// an option), and a line that would read as a request guarded.
std::string Roff(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool wordStart =
        i == 0 || std::string(" ('\"/-=|[").find(text[i - 1]) != std::string::npos;
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && wordStart) {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += Roff(line) + "\n";
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string Options(const HelpText& help) {
  std::string text;
  for (const auto& option : help.options) {
    text += ".TP\n\\fB" + Roff(option.name) + "\\fR";
    if (!option.value.empty()) text += " \\fI" + Roff(option.value) + "\\fR";
    text += "\n" + Lines(option.lines);
  }
  return text;
}

std::string Notes(const HelpText& help) {
  std::string text;
  for (const auto& paragraph : help.notes) text += ".PP\n" + Lines(paragraph);
  return text;
}

// "orvane-cli sweep --vary ..." as a synopsis line: the program and command bold.
std::string Synopsis(const std::string& usage, const std::string& command) {
  const std::string program = "orvane-cli" + (command.empty() ? "" : " " + command);
  const std::string rest = usage.rfind(program, 0) == 0 ? usage.substr(program.size()) : usage;
  return ".B " + Roff(program) + "\n" +
         Roff(std::string(rest.begin() + (rest.empty() ? 0 : 1), rest.end())) + "\n";
}

std::string CommandSection(const std::string& name, const HelpText& help) {
  return ".SH \"" + Upper(name) + " COMMAND\"\n" + Synopsis(help.usage, name) + ".PP\n" +
         Lines(help.description) + ".SS Options\n" + Options(help) + Notes(help);
}

}  // namespace

std::string ManPage(const RunnerHelp& help, const std::string& version, const std::string& date) {
  std::string page =
      ".TH ORVANE\\-CLI 1 \"" + date + "\" \"orvane\\-cli " + version + "\" \"User Commands\"\n";
  page +=
      ".SH NAME\norvane\\-cli \\- roll\\-and\\-rod coater bead calculations on the command line\n";
  page += ".SH SYNOPSIS\n" + Synopsis(help.single.usage, "");
  for (const auto& [name, command] : help.commands) page += ".br\n" + Synopsis(command.usage, name);
  page += ".SH DESCRIPTION\n" + Lines(help.single.description);
  page += ".SH OPTIONS\n" + Options(help.single) + Notes(help.single);
  for (const auto& [name, command] : help.commands) page += CommandSection(name, command);
  page += ".SH \"SEE ALSO\"\n.BR orvane\\-coater (1),\n.BR orvane\\-explorer (1)\n";
  return page;
}

}  // namespace orvane::cli::docs
