#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/ProcessSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

namespace fs = std::filesystem;
using orvane::test::ReadBytes;
using orvane::test::TempDir;

// Standard output on a full disk is a failed output like any other.
TEST(ProcessTest, StandardOutputOnAFullDiskIsReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const TempDir dir;
  const std::vector<std::vector<std::string>> commands = {
      {"--out", dir.File("r.txt")},
      {"sweep", "--vary", "L=10:60:5"},
      {"target", "--hp", "0.06"},
  };
  for (const auto& args : commands) {
    const int status = Wait(Start(args, "/dev/full", dir.File("err.txt")));
    EXPECT_EQ(status, 5) << args[0];
    EXPECT_EQ(ReadBytes(dir.File("err.txt")), "orvane-cli: cannot write standard output: " +
                                                  std::string(std::strerror(ENOSPC)) + "\n")
        << args[0];
  }
}

// The runner's help names every command it has, each of which answers --help with its own
// usage rather than the single run's.
TEST(ProcessTest, HelpNamesEveryCommand) {
  const TempDir dir;
  ASSERT_EQ(Wait(Start({"--help"}, dir.File("help.txt"), dir.File("err.txt"))), 0);
  const std::string help = ReadBytes(dir.File("help.txt"));
  const std::string lead = "\nOther commands, each with its own --help: ";
  const std::size_t from = help.find(lead);
  ASSERT_NE(from, std::string::npos) << help;
  const std::size_t start = from + lead.size();
  std::istringstream list(help.substr(start, help.find(".\n", start) - start));
  std::vector<std::string> names;
  for (std::string name; std::getline(list >> std::ws, name, ',');) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"sweep", "target", "read", "merge", "converge"}));
  for (const std::string& name : names) {
    EXPECT_EQ(Wait(Start({name, "--help"}, dir.File("out.txt"), dir.File("err.txt"))), 0);
    EXPECT_EQ(ReadBytes(dir.File("out.txt")).rfind("Usage: orvane-cli " + name + " ", 0), 0u)
        << name;
  }
}

// Stopped mid-way by Ctrl-C, SIGTERM or a hang-up, a sweep removes every temporary file and folder
// of its own, keeps the case files it had finished, writes no summary, and exits 128 + the signal.
TEST(ProcessTest, AnInterruptedSweepLeavesOnlyFinishedFiles) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const TempDir dir;
    fs::create_directory(dir.File("tmp"));
    const std::string cases = dir.File("cases");
    const pid_t pid =
        Start({"sweep", "--vary", "L=10:60:0.01", "--threads", "2", "--files", cases, "--csv",
               dir.File("summary.csv"), "--plot", dir.File("plot.png")},
              dir.File("out.txt"), dir.File("err.txt"), {"TMPDIR=" + dir.File("tmp")});
    // Waits until the sweep is under way: its first case file has been kept.
    for (int i = 0; i < 6000 && !fs::exists(cases + "/case-0001.txt"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(cases + "/case-0001.txt"));
    kill(pid, signal);
    EXPECT_EQ(Wait(pid), 128 + signal);
    for (const auto& name : AllNames(dir.Path().string())) {
      EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
      EXPECT_EQ(name.find(".orvane-study-"), std::string::npos) << name;
    }
    EXPECT_FALSE(fs::exists(dir.File("summary.csv")));
    EXPECT_FALSE(fs::exists(dir.File("plot.png")));
    EXPECT_TRUE(fs::is_empty(dir.File("tmp")));
    std::size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(cases)) {
      const auto lines = orvane::test::SplitCrLfLines(ReadBytes(entry.path().string()));
      ASSERT_FALSE(lines.empty()) << entry.path();
      EXPECT_EQ(lines.back().substr(0, 16), "Maximum Pressure") << entry.path();
      ++kept;
    }
    EXPECT_GE(kept, 1u);
    EXPECT_LT(kept, 5001u);
  }
}

// Killed outright, a sweep leaves its working folder and temporaries; going on with --resume
// removes them as a re-run does, and the kept cases and the rest make the whole sweep.
TEST(ProcessTest, AKilledSweepResumedLeavesNoTemporary) {
  const TempDir dir;
  const std::string cases = dir.File("cases");
  // Wide beads: each case takes long enough that the kill comes while the sweep runs.
  std::vector<std::string> sweep = {"sweep", "--R1",   "1000",        "--R2",
                                    "1000",  "--vary", "L=800:990:10"};
  sweep.insert(sweep.end(), {"--threads", "1", "--files", cases, "--csv", dir.File("summary.csv")});
  const pid_t pid = Start(sweep, dir.File("out.txt"), dir.File("err.txt"));
  for (int i = 0; i < 6000 && !fs::exists(cases + "/case-0001.txt"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(fs::exists(cases + "/case-0001.txt"));
  kill(pid, SIGKILL);
  Wait(pid);
  std::vector<std::string> resumed = sweep;
  resumed.push_back("--resume");
  ASSERT_EQ(Wait(Start(resumed, dir.File("out.txt"), dir.File("err.txt"))), 0)
      << ReadBytes(dir.File("err.txt"));
  for (const auto& name : AllNames(dir.Path().string())) {
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    EXPECT_EQ(name.find(".orvane-study-"), std::string::npos) << name;
  }
  std::size_t caseFiles = 0;
  for (const auto& entry : fs::directory_iterator(cases)) {
    caseFiles += entry.path().filename().string().starts_with("case-") ? 1 : 0;
  }
  EXPECT_EQ(caseFiles, 20u);
}

}  // namespace
}  // namespace orvane::cli::test
