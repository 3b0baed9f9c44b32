#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/SweepOptions.h"
#include "cli/TargetOptions.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

TEST(OptionsTest, UntypedInputsTakeTheWindowsTextsOfTheChosenUnit) {
  struct Case {
    std::vector<std::string> args;
    std::array<std::string, 6> fields;
  };
  const std::vector<Case> cases = {
      {{"--unit", "mm"}, {"40.0", "0.1", "100.0", "50.0", "4.0", "50.0"}},
      {{"--unit", "cm"}, {"4", "0.01", "10", "5", "0.4", "50.0"}},
      // The unit may follow the inputs; typed texts are kept as typed.
      {{"--R1", "12", "--unit", "cm", "--decimal-separator", ","},
       {"4", "0,01", "12", "5", "0,4", "50,0"}},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseSingleRun(c.args, '.');
    ASSERT_TRUE(std::holds_alternative<SingleRunOptions>(parsed)) << c.args[1];
    EXPECT_EQ(std::get<SingleRunOptions>(parsed).inputs.fields, c.fields) << c.args[1];
  }
}

TEST(OptionsTest, DefaultsInCentimetresDescribeTheSameMachine) {
  const orvane::test::TempDir dir;
  const Outcome cm = RunSingleCli({"--unit", "cm", "--out", dir.File("r.txt")});
  ASSERT_EQ(cm.status, 0) << cm.err;
  // The start-up case (Hp = 0.0666 mm) in centimetres.
  EXPECT_NE(cm.out.find("Coating Thickness of Product Hp (cm)  =  0.00666\n"), std::string::npos)
      << cm.out;
}

TEST(OptionsTest, SettingsApplyBeforeTheValuesThatDependOnThem) {
  const auto mm = ParseTarget({"--hp", "0.06"}, '.');
  const auto cm = ParseTarget({"--hp", "0,06", "--unit", "cm", "--decimal-separator", ","}, '.');
  ASSERT_TRUE(std::holds_alternative<TargetOptions>(mm));
  ASSERT_TRUE(std::holds_alternative<TargetOptions>(cm));
  EXPECT_EQ(std::get<TargetOptions>(mm).request.wantedHp, 0.006);
  EXPECT_EQ(std::get<TargetOptions>(cm).request.wantedHp, 0.06);
  EXPECT_EQ(std::get<TargetOptions>(cm).request.limits.from, 0.0001);
}

TEST(OptionsTest, UsageErrorsNameTheirCause) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--vary", "U=1,2", "--frobnicate"}, "unknown option --frobnicate"},
      {{"--vary", "U=1,2", "stray"}, "unexpected argument 'stray'"},
      {{"--vary", "U=1,2", "--threads"}, "option --threads needs a value"},
      {{"--vary", "U=1,2", "--help=yes"}, "option --help takes no value"},
      {{"--vary", "L=10;5,20", "--decimal-separator", ";"},
       "--decimal-separator must be '.' or ','"},
      {{"--vary", "U=1,2", "--U", "3"}, "U is both fixed and varied"},
      {{"--vary", "U=1,2", "--shard", "3/2"}, "--shard must be K/N with 1 <= K <= N <= 1000000, such as 3/10"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseSweep(c.args, '.');
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
    EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
  }
}

TEST(OptionsTest, ProgramNumbersReadEitherDecimalSymbol) {
  for (const std::string text : {"0.001", "0,001"}) {
    const auto parsed = ParseTarget({"--hp", "0,06", "--tolerance", text}, ',');
    ASSERT_TRUE(std::holds_alternative<TargetOptions>(parsed)) << text;
    EXPECT_EQ(std::get<TargetOptions>(parsed).request.limits.relativeTolerance, 0.001) << text;
  }
}

TEST(OptionsTest, HelpListsEveryOptionTheCommandTakes) {
  struct Case {
    Outcome outcome;
    std::vector<std::string> options;
  };
  const std::vector<Case> cases = {
      {RunSingleCli({"--help"}),
       {"--unit", "--L", "--H0", "--R1", "--R2", "--U", "--mu", "--out", "--csv", "--plot",
        "--decimal-separator"}},
      {RunSweep({"--help", "--frobnicate"}),
       {"--vary", "--threads", "--csv", "--files", "--plot", "--converged", "--shard"}},
      {RunTarget({"-h"}),
       {"--hp", "--pmax-below", "--adjust", "--H0-from", "--H0-to", "--from", "--to", "--tolerance",
        "--H0"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.outcome.status, 0);
    for (const auto& option : c.options) {
      EXPECT_NE(c.outcome.out.find("\n  " + option + " "), std::string::npos) << option;
    }
  }
  // Defaults are given with their unit.
  EXPECT_NE(cases[0].outcome.out.find("(default 40.0 mm, 4 cm)"), std::string::npos);
  // The gap is an input of target too, fixed when --adjust searches another one.
  EXPECT_NE(cases[2].outcome.out.find("the input searched: L, H0, R1, R2, U or mu (default H0)"),
            std::string::npos);
}

}  // namespace
}  // namespace orvane::cli::test
