#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/ReadCommand.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

namespace fs = std::filesystem;

Outcome RunReadCli(const std::vector<std::string>& args) {
  return Run(RunReadCommand, args);
}

// Every command whose output names one of its inputs, or another of its outputs, through any
// spelling, is refused as bad usage before anything is written, and the input keeps its bytes.
TEST(OutputNamesInputTest, EveryCommandRefusesAnOutputThatNamesAnInput) {
  const orvane::test::TempDir dir;
  const std::string k = dir.File("k.txt");
  ASSERT_EQ(RunSingleCli({"--out", k}).status, 0);
  ASSERT_EQ(RunSweep({"--vary", "U=1:4:1", "--shard", "1/2", "--csv", dir.File("p1.csv")}).status,
            0);
  ASSERT_EQ(RunSweep({"--vary", "U=1:4:1", "--shard", "2/2", "--csv", dir.File("p2.csv")}).status,
            0);
  fs::create_symlink(k, dir.File("link.txt"));
  fs::create_symlink(dir.File("p1.csv"), dir.File("plink.csv"));
  // Neither exists: a write through the link would create b.txt.
  fs::create_symlink(dir.File("b.txt"), dir.File("dangling.txt"));
  fs::create_symlink("c.svg", dir.File("dangling.svg"));
  const std::string kBytes = orvane::test::ReadBytes(k);
  const std::string pBytes = orvane::test::ReadBytes(dir.File("p1.csv"));

  struct Case {
    const char* what;
    Outcome (*run)(const std::vector<std::string>&);
    std::vector<std::string> args;
  };
  const std::string other = dir.Path().string() + "/./sub/../k.txt";
  fs::create_directory(dir.File("sub"));
  const std::vector<Case> cases = {
      {"read, plain", RunReadCli, {k, "--csv", k}},
      {"read, other spelling", RunReadCli, {k, "--csv", other}},
      {"read, link", RunReadCli, {k, "--csv", dir.File("link.txt")}},
      {"read, link read", RunReadCli, {dir.File("link.txt"), "--csv", k}},
      {"merge, plain",
       RunMerge,
       {dir.File("p1.csv"), dir.File("p2.csv"), "--csv", dir.File("p1.csv")}},
      {"merge, link",
       RunMerge,
       {dir.File("p1.csv"), dir.File("p2.csv"), "--csv", dir.File("plink.csv")}},
      {"single, csv on the result file", RunSingleCli, {"--out", k, "--csv", other}},
      {"single, dangling link",
       RunSingleCli,
       {"--out", dir.File("b.txt"), "--csv", dir.File("dangling.txt")}},
      {"sweep, dangling link",
       RunSweep,
       {"--vary", "U=1,2", "--csv", dir.File("c.svg"), "--plot", dir.File("dangling.svg")}},
  };
  for (const Case& c : cases) {
    const Outcome o = c.run(c.args);
    EXPECT_EQ(o.status, 64) << c.what << ": " << o.err;
    EXPECT_NE(o.err.find("name the same file"), std::string::npos) << c.what << ": " << o.err;
    EXPECT_EQ(orvane::test::ReadBytes(k), kBytes) << c.what;
    EXPECT_EQ(orvane::test::ReadBytes(dir.File("p1.csv")), pBytes) << c.what;
    EXPECT_FALSE(fs::exists(dir.File("b.txt"))) << c.what;
    EXPECT_FALSE(fs::exists(dir.File("c.svg"))) << c.what;
  }
}

// An empty output name (an unset shell variable) is bad usage naming its option, in either
// spelling of the option, before anything runs or is written.
TEST(OutputNamesInputTest, EveryCommandRefusesAnEmptyOutputName) {
  const orvane::test::TempDir dir;
  const std::string k = dir.File("k.txt");
  ASSERT_EQ(RunSingleCli({"--out", k}).status, 0);
  struct Case {
    Outcome (*run)(const std::vector<std::string>&);
    std::vector<std::string> args;
    std::string error;
  };
  const std::string file = " needs a file name, not an empty text";
  const std::vector<Case> cases = {
      {RunSingleCli, {"--out", ""}, "option --out" + file},
      {RunSingleCli, {"--csv="}, "option --csv" + file},
      {RunSingleCli, {"--plot", ""}, "option --plot" + file},
      {RunSweep, {"--vary", "U=1,2", "--csv", ""}, "option --csv" + file},
      {RunSweep, {"--vary", "U=1,2", "--plot="}, "option --plot" + file},
      {RunSweep,
       {"--vary", "U=1,2", "--files", ""},
       "option --files needs a folder name, not an empty text"},
      {RunReadCli, {k, "--csv", ""}, "option --csv" + file},
      {RunReadCli, {k, "--plot", ""}, "option --plot" + file},
      {RunMerge, {k, "--csv", ""}, "option --csv" + file},
  };
  for (const Case& c : cases) {
    const Outcome o = c.run(c.args);
    EXPECT_EQ(o.status, 64) << c.error;
    EXPECT_EQ(o.out, "") << c.error;
    EXPECT_EQ(o.err.rfind("orvane-cli: " + c.error, 0), 0u) << o.err;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// A file without write permission is refused by every command that would write it, with the
// path and the system's reason, and keeps its bytes, whoever runs the command (root included).
TEST(OutputNamesInputTest, EveryCommandRefusesAReadOnlyOutput) {
  const orvane::test::TempDir dir;
  const std::string k = dir.File("k.txt");
  ASSERT_EQ(RunSingleCli({"--out", k}).status, 0);
  ASSERT_EQ(RunSweep({"--vary", "U=1,2", "--shard", "1/1", "--csv", dir.File("p.csv")}).status, 0);
  const std::string ro = dir.File("ro.txt");
  orvane::test::WriteBytes(ro, "keep\n");
  fs::permissions(ro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  struct Case {
    const char* what;
    Outcome (*run)(const std::vector<std::string>&);
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"single run", RunSingleCli, {"--out", ro}},
      {"single run, csv", RunSingleCli, {"--out", dir.File("r.txt"), "--csv", ro}},
      {"sweep", RunSweep, {"--vary", "U=1,2", "--csv", ro}},
      {"read", RunReadCli, {k, "--csv", ro}},
      {"merge", RunMerge, {dir.File("p.csv"), "--csv", ro}},
  };
  for (const Case& c : cases) {
    const Outcome o = c.run(c.args);
    EXPECT_EQ(o.status, 3) << c.what << ": " << o.err;
    EXPECT_NE(o.err.find(ro + ": " + std::strerror(EACCES)), std::string::npos)
        << c.what << ": " << o.err;
    EXPECT_EQ(orvane::test::ReadBytes(ro), "keep\n") << c.what;
  }
}

}  // namespace
}  // namespace orvane::cli::test
