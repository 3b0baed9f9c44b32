#include <gtest/gtest.h>

#include <string>

#include "cli/docs/Completion.h"
#include "cli/docs/HelpText.h"
#include "cli/docs/ManPage.h"

namespace orvane::cli::docs {
namespace {

const std::string kPad(26, ' ');
// A flag whose name fills the column but one space: its help starts on the same line.
const std::string kLongFlag = "--" + std::string(21, 'x');

struct OptionCase {
  const char* label;
  std::string lines;
  HelpOption expected;
};

void PrintTo(const OptionCase& c, std::ostream* out) {
  *out << c.label;
}

class OptionLineTest : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionLineTest, ReadsNameValueAndHelp) {
  const auto& c = GetParam();
  const HelpText help = ParseHelp("Usage: orvane-cli [options]\n\n" + c.lines + "\nNotes.\n");
  ASSERT_EQ(help.options.size(), 1u);
  EXPECT_EQ(help.options[0].name, c.expected.name);
  EXPECT_EQ(help.options[0].value, c.expected.value);
  EXPECT_EQ(help.options[0].lines, c.expected.lines);
}

INSTANTIATE_TEST_SUITE_P(
    HelpText, OptionLineTest,
    testing::Values(
        OptionCase{"Value", "  --unit mm|cm            units\n", {"--unit", "mm|cm", {"units"}}},
        OptionCase{"Flag",
                   "  --help                  show this text\n",
                   {"--help", "", {"show this text"}}},
        OptionCase{"Wrapped",
                   "  --csv FILE              the table;\n" + kPad + "'-' for standard output\n",
                   {"--csv", "FILE", {"the table;", "'-' for standard output"}}},
        OptionCase{"TooLongForTheColumn",
                   "  --a-rather-long-option NAME=VALUES\n" + kPad + "its help\n",
                   {"--a-rather-long-option", "NAME=VALUES", {"its help"}}},
        OptionCase{"LongFlagOneSpaceBeforeHelp",
                   "  " + kLongFlag + " word help\n",
                   {kLongFlag, "", {"word help"}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(HelpText, SplitsUsageDescriptionAndNoteParagraphs) {
  const HelpText help = ParseHelp(
      "Usage: orvane-cli read FILE [--csv OUT]\nReads a result file\nback.\n"
      "  --csv OUT               write its table\nExit status: 0 read;\n64 bad usage.\n\n"
      "Other commands, each with its own --help: sweep, target,\nread.\n");
  EXPECT_EQ(help.usages, (std::vector<std::string>{"orvane-cli read FILE [--csv OUT]"}));
  EXPECT_EQ(help.description, (std::vector<std::string>{"Reads a result file", "back."}));
  ASSERT_EQ(help.notes.size(), 2u);
  EXPECT_EQ(help.notes[0], (std::vector<std::string>{"Exit status: 0 read;", "64 bad usage."}));
  EXPECT_EQ(CommandsNamed(help), (std::vector<std::string>{"sweep", "target", "read"}));
}

// A second form aligned under the first is a usage, not the first line of the description
// (which zsh shows for the command).
TEST(HelpText, ReadsEveryUsageForm) {
  const HelpText help = ParseHelp(
      "Usage: orvane-cli target --hp VALUE [options]\n"
      "       orvane-cli target --pmax-below P --adjust INPUT [options]\n"
      "Finds the gap.\n  --hp VALUE              thickness\n");
  EXPECT_EQ(help.usages, (std::vector<std::string>{
                             "orvane-cli target --hp VALUE [options]",
                             "orvane-cli target --pmax-below P --adjust INPUT [options]"}));
  EXPECT_EQ(help.description, (std::vector<std::string>{"Finds the gap."}));
  const std::string page = ManPage({ParseHelp("Usage: orvane-cli [options]\nRuns.\n\n"
                                              "Other commands, each with its own --help: "
                                              "target.\n"),
                                    {{"target", help}}},
                                   "1", "2026-01-02");
  EXPECT_NE(page.find(".B orvane-cli target\n\\-\\-hp VALUE [options]\n.br\n"
                      ".B orvane-cli target\n\\-\\-pmax-below P \\-\\-adjust INPUT "
                      "[options]\n.PP\nFinds the gap.\n"),
            std::string::npos)
      << page;
}

// The exit statuses every help ends with become one tbl table in their own section, a row a
// status however its meaning wraps, and no command section repeats them.
TEST(ManPage, ExitStatusesAreOneTable) {
  const std::string exits =
      "Exit status (the same for every command):\n"
      "0       done\n"
      "64      bad usage: an unknown option\n"
      "        or value\n"
      "143     stopped by SIGTERM\n";
  const RunnerHelp help{
      ParseHelp("Usage: orvane-cli [options]\nRuns.\n  --out FILE              a file\n\n" + exits +
                "\nOther commands, each with its own --help: read.\n"),
      {{"read", ParseHelp("Usage: orvane-cli read FILE\nReads.\n  --csv OUT               csv\n\n" +
                          exits)}}};
  const std::string page = ManPage(help, "1", "2026-01-02", ".SH ENVIRONMENT\n");
  EXPECT_EQ(page.rfind("'\\\" t\n", 0), 0u);
  const std::string table =
      ".SH \"EXIT STATUS\"\n.PP\nExit status (the same for every command):\n"
      ".TS\ntab(@);\nlb lb\nl lx.\nStatus@Meaning\n0@T{\ndone\nT}\n"
      "64@T{\nbad usage: an unknown option or value\nT}\n143@T{\nstopped by SIGTERM\nT}\n.TE\n"
      ".SH ENVIRONMENT\n.SH \"SEE ALSO\"\n";
  EXPECT_NE(page.find(table), std::string::npos) << page;
  EXPECT_EQ(page.find("Exit status"),
            page.find(table) + std::string(".SH \"EXIT STATUS\"\n.PP\n").size());
}

TEST(HelpText, RefusesATextThatIsNoHelp) {
  EXPECT_THROW(ParseHelp("orvane-cli: unknown option --x\n"), std::runtime_error);
}

TEST(ManPage, EscapesWhatRoffWouldReadAsRequestsOrEscapes) {
  RunnerHelp help{ParseHelp("Usage: orvane-cli [options]\nRuns.\n\n"
                            "  --out FILE              a\\b path\n\n"
                            "'-' is standard output.\n.hidden stays text.\n"),
                  {}};
  const std::string page = ManPage(help, "1.2.3", "2026-01-02");
  EXPECT_NE(page.find(".TH ORVANE\\-CLI 1 \"2026-01-02\" \"orvane\\-cli 1.2.3\""),
            std::string::npos);
  EXPECT_NE(page.find(".TP\n\\fB\\-\\-out\\fR \\fIFILE\\fR\na\\eb path\n"), std::string::npos);
  EXPECT_NE(page.find("\n\\&'\\-' is standard output.\n\\&.hidden stays text.\n"),
            std::string::npos);
}

TEST(Completion, ValueKindsFollowTheValueNames) {
  const std::vector<std::pair<std::string, ValueKind>> cases = {
      {"FILE", ValueKind::kFile},        {"FILE.svg|.png", ValueKind::kFile},
      {"OUT", ValueKind::kFile},         {"DIR", ValueKind::kDirectory},
      {"mm|cm", ValueKind::kWords},      {"TEXT", ValueKind::kNone},
      {"NAME=VALUES", ValueKind::kNone}, {"K/N", ValueKind::kNone}};
  for (const auto& [name, kind] : cases) EXPECT_EQ(KindOf(name), kind) << name;
}

}  // namespace
}  // namespace orvane::cli::docs
