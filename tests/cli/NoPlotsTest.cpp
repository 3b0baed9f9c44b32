#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

// Built without Qt Charts: --plot is a usage error found before any case runs, so nothing at
// all is written, neither the result file nor the other outputs.
TEST(NoPlotsTest, PlotIsRefusedBeforeAnythingIsWritten) {
  const orvane::test::TempDir dir;
  struct Case {
    Outcome (*run)(const std::vector<std::string>&);
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {RunSingleCli,
       {"--out", dir.File("r.txt"), "--csv", dir.File("g.csv"), "--plot", dir.File("p.png")}},
      {RunSweep,
       {"--vary", "L=10,20", "--files", dir.File("cases"), "--csv", dir.File("s.csv"), "--plot",
        dir.File("p.svg")}},
  };
  for (const auto& c : cases) {
    const Outcome o = c.run(c.args);
    EXPECT_EQ(o.status, 64) << o.err;
    EXPECT_NE(o.err.find("built without plots"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(Names(dir.Path().string()).empty());
  }
}

}  // namespace
}  // namespace orvane::cli::test
