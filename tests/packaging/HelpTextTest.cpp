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
  EXPECT_EQ(help.usage, "orvane-cli read FILE [--csv OUT]");
  EXPECT_EQ(help.description, (std::vector<std::string>{"Reads a result file", "back."}));
  ASSERT_EQ(help.notes.size(), 2u);
  EXPECT_EQ(help.notes[0], (std::vector<std::string>{"Exit status: 0 read;", "64 bad usage."}));
  EXPECT_EQ(CommandsNamed(help), (std::vector<std::string>{"sweep", "target", "read"}));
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
