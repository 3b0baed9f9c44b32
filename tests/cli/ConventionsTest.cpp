#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/OptionTable.h"
#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

TEST(ConventionsTest, VersionNamesProgramVersionAndModel) {
  const Outcome o = RunProgram({"--version"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  const auto lines = Lines(o.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string("orvane-cli (Orvane Coater Analysis) ") + ORVANE_TEST_VERSION);
  EXPECT_EQ(lines[1].rfind("model: ", 0), 0u) << lines[1];
  EXPECT_NE(RunProgram({"--help"}).out.find("\n  --version "), std::string::npos);
}

struct Seen {
  bool flag = false;
  std::vector<std::string> operands;
};

TEST(ConventionsTest, DoubleDashEndsTheOptions) {
  const OptionTable<Seen> table = {{"--flag", "", "a flag", [](Seen& s, const std::string&) {
                                      s.flag = true;
                                      return std::optional<std::string>();
                                    }}};
  const Operand<Seen> operand = [](Seen& s, const std::string& text) {
    s.operands.push_back(text);
    return std::optional<std::string>();
  };
  const auto seen = ParseOptions(table, {"--flag", "--", "--flag", "-", "--"}, Seen{}, operand);
  ASSERT_TRUE(std::holds_alternative<Seen>(seen));
  EXPECT_TRUE(std::get<Seen>(seen).flag);
  EXPECT_EQ(std::get<Seen>(seen).operands, (std::vector<std::string>{"--flag", "-", "--"}));
  // A command that takes no operands still refuses them after "--", naming them.
  const auto refused = ParseOptions(table, {"--", "--flag"}, Seen{});
  ASSERT_TRUE(std::holds_alternative<UsageError>(refused));
  EXPECT_EQ(std::get<UsageError>(refused).message, "unexpected argument '--flag'");
  const orvane::test::TempDir dir;
  EXPECT_EQ(RunProgram({"--out", dir.File("r.txt"), "--"}).status, 0);
}

// '-' is standard output wherever an output can be a stream, and refused, with the reason,
// where it cannot: a result file written in stages, a folder, an image named by its extension.
TEST(ConventionsTest, DashIsStandardOutputOrRefused) {
  const orvane::test::TempDir dir;
  const std::string file = dir.File("r.txt");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> refused = {
      {{"--out", "-"},
       "orvane-cli: --out needs a file name: the result file cannot be standard output (see "
       "orvane-cli --help)\n"},
      {{"sweep", "--vary", "U=1,2", "--files", "-"},
       "orvane-cli: --files needs a folder, not standard output (see orvane-cli sweep --help)\n"},
      {{"--plot", "-", "--out", file},
       "orvane-cli: --plot needs a file name ending in .svg or .png (see orvane-cli --help)\n"},
  };
  for (const auto& c : refused) {
    const Outcome o = RunProgram(c.args);
    EXPECT_EQ(o.status, 64) << c.args[1];
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.out, "");
  }
  ASSERT_EQ(RunProgram({"--out", file}).status, 0);
  ASSERT_EQ(RunProgram({"read", file, "--csv", dir.File("grid.csv")}).status, 0);
  const Outcome piped = RunProgram({"read", "--csv", "-", "--", file});
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, orvane::test::ReadBytes(dir.File("grid.csv")));
}

}  // namespace
}  // namespace orvane::cli::test
