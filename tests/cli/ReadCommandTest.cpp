#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ReadCommand.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

Outcome RunRead(const std::vector<std::string>& args) {
  return Run(RunReadCommand, args);
}

TEST(ReadCommandTest, PrintsTheFilesSummaryAndConvertsItsTable) {
  const orvane::test::TempDir dir;
  const std::string file = dir.File("r.txt");
  ASSERT_EQ(RunSingleCli({"--decimal-separator", ",", "--unit", "cm", "--L", "4", "--H0", "0,01",
                          "--R1", "10", "--R2", "5", "--U", "0,4", "--mu", "50", "--out", file})
                .status,
            0);
  const Outcome o = RunRead({file, "--csv", dir.File("grid.csv")});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out,
            "unit: cm, decimal symbol ',', 4001 grid points\n"
            "Flow Rate Q (cm3/s.cm)                =  0,00266\n"
            "Coating Thickness of Product Hp (cm)  =  0,00666\n"
            "Coating Thickness Ratio Hp/H0         =  0,666\n"
            "Maximum Pressure Pmax (Pa)            =  3,35E+04  (at x =  3,85 cm)\n"
            "Load on Rod W (N/m)                   =  1,31E+02\n");
  const auto csv = Lines(orvane::test::ReadBytes(dir.File("grid.csv")));
  ASSERT_EQ(csv.size(), 4002u);
  // The nip: x = L = 4 cm, zero pressure, the gap H0 and the film speed at the film.
  const auto nip = Fields(csv.back());
  EXPECT_EQ(ReadBack(nip[0]), 4.0);
  EXPECT_EQ(ReadBack(nip[1]), 0.0);
  EXPECT_EQ(ReadBack(nip[4]), 0.01);
  EXPECT_EQ(ReadBack(nip[5]), 0.4);
}

TEST(ReadCommandTest, RefusalsAndUsage) {
  const orvane::test::TempDir dir;
  orvane::test::WriteBytes(dir.File("bad.txt"), "\r\n[OPERATING CONDITION]\r\nnonsense\r\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{dir.File("bad.txt")},
       2,
       "orvane-cli: " + dir.File("bad.txt") + ": line 3: expected \"  Bead Width L (cm)"},
      // A file that cannot be read at all is 3, as for a part that merge cannot read.
      {{dir.File("none.txt")}, 3, "orvane-cli: " + dir.File("none.txt") + ": cannot read"},
      {{}, 64, "orvane-cli: read needs a result file"},
      {{"a", "b"}, 64, "orvane-cli: one result file at a time"},
      {{"a", "--plot", "x.jpg"}, 64, "orvane-cli: --plot needs a file name ending in .svg"},
      {{"a", "--csv"}, 64, "orvane-cli: option --csv needs a value"},
      {{"a", "--frob"}, 64, "orvane-cli: unknown option --frob"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunRead(c.args);
    EXPECT_EQ(o.status, c.status) << c.err;
    EXPECT_EQ(o.err.rfind(c.err, 0), 0u) << o.err;
    // One line, as every other failure of the runner, so that a log line holds it whole.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_EQ(o.out, "");
  }
}

// '-' reads standard input: a piped file reads as the file itself does, and what is no result
// file is named as standard input, not as a file called '-'.
TEST(ReadCommandTest, DashReadsStandardInput) {
  const orvane::test::TempDir dir;
  const std::string file = dir.File("r.txt");
  ASSERT_EQ(RunSingleCli({"--decimal-separator", ".", "--out", file}).status, 0);
  const Outcome fromFile = RunRead({file});
  ASSERT_EQ(fromFile.status, 0) << fromFile.err;
  struct Case {
    std::string input;
    int status;
    std::string out;
    std::string err;
  };
  const std::vector<Case> cases = {
      {orvane::test::ReadBytes(file), 0, fromFile.out, ""},
      {"\r\n[OPERATING CONDITION]\r\nnonsense\r\n", 2, "",
       "orvane-cli: standard input: line 3: expected"},
      {"", 2, "", "orvane-cli: standard input: line 1: expected"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunReadCommandFrom({"-"}, in, out, err), c.status) << c.err;
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str().rfind(c.err, 0), 0u) << err.str();
  }
}

}  // namespace
}  // namespace orvane::cli::test
