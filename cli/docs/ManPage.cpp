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

// The paragraph every command's help ends with: the exit statuses, shown once in the page.
bool IsExitStatuses(const std::vector<std::string>& paragraph) {
  return !paragraph.empty() && paragraph.front().rfind("Exit status", 0) == 0;
}

std::string Notes(const HelpText& help) {
  std::string text;
  for (const auto& paragraph : help.notes) {
    if (!IsExitStatuses(paragraph)) text += ".PP\n" + Lines(paragraph);
  }
  return text;
}

// "orvane-cli sweep --vary ..." as a synopsis line: the program and command bold.
std::string Synopsis(const std::string& usage, const std::string& command) {
  const std::string program = "orvane-cli" + (command.empty() ? "" : " " + command);
  const std::string rest = usage.rfind(program, 0) == 0 ? usage.substr(program.size()) : usage;
  return ".B " + Roff(program) + "\n" +
         Roff(std::string(rest.begin() + (rest.empty() ? 0 : 1), rest.end())) + "\n";
}

// Every form of a command, a line each.
std::string Synopses(const HelpText& help, const std::string& command) {
  std::string text;
  for (const auto& usage : help.usages) {
    text += (text.empty() ? "" : ".br\n") + Synopsis(usage, command);
  }
  return text;
}

std::string CommandSection(const std::string& name, const HelpText& help) {
  return ".SH \"" + Upper(name) + " COMMAND\"\n" + Synopses(help, name) + ".PP\n" +
         Lines(help.description) + ".SS Options\n" + Options(help) + Notes(help);
}

// The exit-status paragraph as a tbl table: a status in the first eight columns of a row, its
// meaning after them and on the lines indented as far.
std::string ExitStatusTable(const HelpText& help) {
  const auto paragraph = std::find_if(help.notes.begin(), help.notes.end(), IsExitStatuses);
  if (paragraph == help.notes.end()) return "";
  std::vector<std::pair<std::string, std::string>> rows;
  for (auto line = paragraph->begin() + 1; line != paragraph->end(); ++line) {
    const std::string status = line->substr(0, std::min<std::size_t>(8, line->size()));
    const std::string meaning = line->size() > 8 ? line->substr(8) : "";
    if (status.find_first_not_of(' ') == std::string::npos && !rows.empty()) {
      rows.back().second += " " + meaning;
    } else {
      rows.emplace_back(status.substr(0, status.find(' ')), meaning);
    }
  }
  std::string text = ".PP\n" + Lines({paragraph->front()}) + ".TS\ntab(@);\nlb lb\nl lx.\n";
  text += "Status@Meaning\n";
  for (const auto& [status, meaning] : rows) {
    text += Roff(status) + "@T{\n" + Roff(meaning) + "\nT}\n";
  }
  return text + ".TE\n";
}

}  // namespace

std::string ManPage(const RunnerHelp& help, const std::string& version, const std::string& date,
                    const std::string& closingSections) {
  // The first line asks man to run the page through tbl, for the exit-status table.
  std::string page = "'\\\" t\n.TH ORVANE\\-CLI 1 \"" + date + "\" \"orvane\\-cli " + version +
                     "\" \"User Commands\"\n";
  page +=
      ".SH NAME\norvane\\-cli \\- roll\\-and\\-rod coater bead calculations on the command line\n";
  page += ".SH SYNOPSIS\n" + Synopses(help.single, "");
  for (const auto& [name, command] : help.commands) page += ".br\n" + Synopses(command, name);
  page += ".SH DESCRIPTION\n" + Lines(help.single.description);
  page += ".SH OPTIONS\n" + Options(help.single) + Notes(help.single);
  for (const auto& [name, command] : help.commands) page += CommandSection(name, command);
  page += ".SH \"EXIT STATUS\"\n" + ExitStatusTable(help.single);
  page += closingSections;
  page +=
      ".SH \"SEE ALSO\"\n.BR orvane\\-coater (1),\n.BR orvane\\-explorer (1),\n.BR sbatch "
      "(1),\n.BR parallel (1)\n";
  return page;
}

}  // namespace orvane::cli::docs
