#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/ProcessSupport.h"
#include "tests/support/TestSupport.h"

// One writer per output, whole outputs only, tried with real processes.
namespace orvane::cli::test {
namespace {

namespace fs = std::filesystem;
using orvane::test::ReadBytes;
using orvane::test::TempDir;

int RunToEnd(const std::vector<std::string>& args, const TempDir& dir) {
  return Wait(Start(args, dir.File("out.txt"), dir.File("err.txt")));
}

void WaitForFile(const std::string& path) {
  while (!fs::exists(path)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// While a sweep writes its --files folder, a second sweep and a single run writing a case
// file's name there are refused and change nothing; the case files the sweep kept are those
// of clean single runs of their own inputs, and its lock goes with it.
TEST(WritersTest, ASweepsFolderIsItsAlone) {
  const TempDir dir;
  const std::string cases = dir.File("cases");
  const pid_t sweep = Start({"sweep", "--vary", "L=10:60:0.01", "--threads", "1", "--files", cases},
                            dir.File("sweep-out.txt"), dir.File("sweep-err.txt"));
  WaitForFile(cases + "/case-0002.txt");

  struct Intruder {
    const char* what;
    std::vector<std::string> args;
  };
  const Intruder intruders[] = {
      {"second sweep", {"sweep", "--vary", "L=105:305:10", "--files", cases, "--overwrite"}},
      {"single run", {"--L", "99", "--out", cases + "/case-0001.txt"}},
  };
  for (const Intruder& intruder : intruders) {
    SCOPED_TRACE(intruder.what);
    EXPECT_EQ(RunToEnd(intruder.args, dir), 3);
    const std::string err = ReadBytes(dir.File("err.txt"));
    EXPECT_NE(err.find(cases + " is in use by another sweep"), std::string::npos) << err;
  }
  kill(sweep, SIGTERM);
  EXPECT_EQ(Wait(sweep), 128 + SIGTERM);

  ASSERT_EQ(RunToEnd({"--L", "10", "--out", dir.File("clean.txt")}, dir), 0);
  EXPECT_EQ(ReadBytes(cases + "/case-0001.txt"), ReadBytes(dir.File("clean.txt")));
  ASSERT_EQ(RunToEnd({"--L", "10.01", "--out", dir.File("clean.txt")}, dir), 0);
  EXPECT_EQ(ReadBytes(cases + "/case-0002.txt"), ReadBytes(dir.File("clean.txt")));
  for (const auto& name : AllNames(cases)) EXPECT_EQ(name.rfind("case-", 0), 0u) << name;

  // Free again: a single run writes its case file there.
  EXPECT_EQ(RunToEnd({"--L", "10", "--out", cases + "/case-0001.txt"}, dir), 0);
}

// The --files folder is made before the other outputs are opened, so they may lie in it; a
// sweep refused before it runs takes the folders it made away again.
TEST(WritersTest, TheFilesFolderIsMadeFirstAndGoesWithARefusal) {
  const TempDir dir;
  const std::string fresh = dir.File("new");
  EXPECT_EQ(
      RunToEnd({"sweep", "--vary", "L=10,20", "--files", fresh, "--csv", fresh + "/summary.csv"},
               dir),
      0);
  const std::vector<std::string> kept = {"case-0001.txt", "case-0002.txt", "summary.csv"};
  auto names = AllNames(fresh);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, kept);

  EXPECT_EQ(RunToEnd({"sweep", "--vary", "L=10,20", "--files", dir.File("made/deep"), "--csv",
                      dir.File("missing/summary.csv")},
                     dir),
            3);
  EXPECT_FALSE(fs::exists(dir.File("made")));
}

// A sweep killed outright (no chance to clean up) leaves its working folder, its summary's
// temporary file and its lock; the next sweep into the same places removes them, and all
// that is left are the case files and the summary.
TEST(WritersTest, ASweepRemovesWhatAKilledSweepLeft) {
  const TempDir dir;
  const std::string cases = dir.File("cases");
  const std::string summary = dir.File("summary.csv");
  const pid_t killed = Start(
      {"sweep", "--vary", "L=10:60:0.01", "--threads", "1", "--files", cases, "--csv", summary},
      dir.File("out.txt"), dir.File("err.txt"));
  WaitForFile(cases + "/case-0001.txt");
  kill(killed, SIGKILL);
  Wait(killed);
  const auto Leftovers = [&] {
    std::vector<std::string> leftovers;
    for (const auto& name : AllNames(dir.Path().string())) {
      if (name.rfind('.', 0) == 0) leftovers.push_back(name);
    }
    return leftovers;
  };
  ASSERT_FALSE(Leftovers().empty());

  EXPECT_EQ(
      RunToEnd({"sweep", "--vary", "L=10,20", "--files", cases, "--csv", summary, "--overwrite"},
               dir),
      0);
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  auto names = AllNames(cases);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"case-0001.txt", "case-0002.txt"}));
}

// A result file that runs out of room (a file-size limit, as a full disk) stays as the earlier
// run left it, byte for byte, and no temporary file is left beside it.
TEST(WritersTest, AFullDiskKeepsTheEarlierResultFile) {
  const TempDir dir;
  fs::create_directory(dir.File("small"));
  const std::string keep = dir.File("small/keep.txt");
  ASSERT_EQ(RunToEnd({"--out", keep}, dir), 0);
  const std::string earlier = ReadBytes(keep);
  // SIGXFSZ ignored, as a full disk sends none: the write itself fails.
  const std::string script = "trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\"";
  const pid_t pid = Start({"--out", keep, "--L", "60", "--R1", "100", "--R2", "100"},
                          dir.File("out.txt"), dir.File("err.txt"), {}, {"/bin/sh", "-c", script});
  EXPECT_EQ(Wait(pid), 5);
  EXPECT_NE(ReadBytes(dir.File("err.txt")).find("File too large"), std::string::npos)
      << ReadBytes(dir.File("err.txt"));
  EXPECT_EQ(ReadBytes(keep), earlier);
  EXPECT_EQ(AllNames(dir.File("small")), std::vector<std::string>{"keep.txt"});

  // A sweep whose case files do not fit is an output error naming the case file.
  const std::string cases = dir.File("small/cases");
  const pid_t sweep =
      Start({"sweep", "--vary", "L=10,20", "--threads", "1", "--files", cases}, dir.File("out.txt"),
            dir.File("err.txt"), {}, {"/bin/sh", "-c", script});
  EXPECT_EQ(Wait(sweep), 3);
  const std::string err = ReadBytes(dir.File("err.txt"));
  EXPECT_NE(err.find("\"" + cases + "/case-0001.txt\": File too large"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_empty(cases));
}

}  // namespace
}  // namespace orvane::cli::test
