#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

enum class Which { kSweep, kTarget, kSingle };

struct Case {
  Which which;
  std::vector<std::string> args;
  int status;
};

Outcome RunWhich(Which which, const std::vector<std::string>& args) {
  switch (which) {
    case Which::kSweep:
      return RunSweep(args);
    case Which::kTarget:
      return RunTarget(args);
    case Which::kSingle:
      break;
  }
  return RunSingleCli(args);
}

// Every output option points into the folder, which must stay empty.
TEST(BadInputTest, IsRefusedInOneLineAndLeavesNoFileBehind) {
  const orvane::test::TempDir dir;
  const std::string csv = dir.File("out.csv");
  const std::string missing = dir.File("no/such");
  const std::vector<Case> cases = {
      {Which::kSweep, {"--vary", "U=1:2"}, 64},
      {Which::kSweep, {"--vary", "U=1:2:3:4"}, 64},
      {Which::kSweep, {"--vary", "U=a:2:1"}, 64},
      {Which::kSweep, {"--vary", "U"}, 64},
      {Which::kSweep, {"--vary", "X=1,2"}, 64},
      {Which::kSweep, {"--vary", "u=1,2"}, 64},
      {Which::kSweep, {"--vary", "U="}, 64},
      {Which::kSweep, {"--vary", "U=1,,2"}, 64},
      {Which::kSweep, {"--vary", "U=1,x"}, 64},
      {Which::kSweep, {"--vary", "U=1:2:0"}, 64},
      {Which::kSweep, {"--vary", "U=2:1:1"}, 64},
      {Which::kSweep, {"--vary", "U=1:2:-1"}, 64},
      {Which::kSweep, {"--vary", "U=0:1e9:1"}, 64},
      {Which::kSweep, {}, 64},
      {Which::kSweep, {"--vary", "U=1", "--vary", "L=1", "--vary", "H0=1"}, 64},
      {Which::kSweep, {"--vary", "U=1", "--vary", "U=2"}, 64},
      {Which::kSweep, {"--U", "3", "--vary", "U=1,2"}, 64},
      {Which::kSweep, {"--vary", "U=1", "--threads", "0"}, 64},
      {Which::kSweep, {"--vary", "U=1", "--threads", "2x"}, 64},
      {Which::kSweep, {"--vary", "U=1", "--plot", dir.File("p.jpg")}, 64},
      {Which::kSweep, {"--vary", "U=1", "--out", dir.File("r.txt")}, 64},
      {Which::kSweep, {"--vary", "U=1", "--unit", "inch"}, 64},
      {Which::kSweep, {"--vary", "U=1", "--frobnicate", "1"}, 64},
      {Which::kSweep, {"--vary"}, 64},
      {Which::kSweep, {"--vary", "U=1", "--csv", missing + "/s.csv"}, 3},
      {Which::kSweep, {"--vary", "U=1", "--csv", dir.Path().string()}, 3},
      {Which::kSweep, {"--vary", "U=1", "--plot", missing + "/p.png"}, 3},
      {Which::kSweep, {"--vary", "U=1", "--files", "/dev/null/files"}, 3},
      {Which::kTarget, {}, 64},
      {Which::kTarget, {"--hp", "-1"}, 64},
      {Which::kTarget, {"--hp", "x"}, 64},
      {Which::kTarget, {"--hp", "0.05", "--H0-from", "2", "--H0-to", "1"}, 64},
      {Which::kTarget, {"--hp", "0.05", "--H0-from", "0"}, 64},
      {Which::kTarget, {"--hp", "0.05", "--tolerance", "2"}, 64},
      {Which::kTarget, {"--hp", "0.05", "--H0", "0.1"}, 64},
      {Which::kTarget, {"--hp", "0.05", "--out", dir.File("r.txt")}, 64},
      {Which::kTarget, {"--hp", "0.05", "--csv", csv}, 64},
      {Which::kSingle, {"--plot", dir.File("p.gif")}, 64},
      {Which::kSingle, {"--csv", missing + "/g.csv", "--out", dir.File("r.txt")}, 3},
      {Which::kSingle, {"--plot", missing + "/p.svg", "--out", dir.File("r.txt")}, 3},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--decimal-separator", "."};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (c.which == Which::kSweep && c.status == 64) args.insert(args.end(), {"--csv", csv});
    const Outcome o = RunWhich(c.which, args);
    const std::string what = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(o.status, c.status) << what << ": " << o.err;
    EXPECT_EQ(o.out, "") << what;
    if (c.which != Which::kSingle || c.status != 64) {
      EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << what << ": " << o.err;
    }
    EXPECT_TRUE(Names(dir.Path().string()).empty()) << what;
  }
}

TEST(BadInputTest, ARunThatFailsWritesNeitherGridTableNorPlot) {
  const orvane::test::TempDir dir;
  const Outcome o =
      RunSingleCli({"--decimal-separator", ".", "--U", "0", "--out", dir.File("r.txt"), "--csv",
                    dir.File("g.csv"), "--plot", dir.File("p.png")});
  EXPECT_EQ(o.status, 4);
  // The result file holds what the run wrote before it failed, as it always has.
  EXPECT_EQ(Names(dir.Path().string()), (std::set<std::string>{"r.txt"}));
}

}  // namespace
}  // namespace orvane::cli::test
