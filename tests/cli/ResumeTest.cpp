#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/CliTestSupport.h"
#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

namespace fs = std::filesystem;
using orvane::test::ReadBytes;

// Long enough that SIGTERM finds it under way; some cases fail (a bead wider than a radius).
const std::vector<std::string> kSweep = {"sweep",     "--vary", "L=10:60:0.2", "--vary", "U=2,4",
                                         "--threads", "2"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

long ModifiedAt(const fs::path& file) {
  struct stat s {};
  ::stat(file.c_str(), &s);
  return static_cast<long>(s.st_mtim.tv_sec) * 1000000000L + s.st_mtim.tv_nsec;
}

// Stopped by SIGTERM half-way and resumed, a sweep gives the summary and the case files of one
// that ran through: the files it had kept stay untouched, a damaged one is made again.
void ResumedGivesTheBytesOfAnUninterruptedSweep(const std::vector<std::string>& sweep) {
  const orvane::test::TempDir dir;
  const std::string whole = dir.File("whole"), stopped = dir.File("stopped");
  const Outcome uninterrupted =
      RunProgram(With(sweep, {"--files", whole, "--csv", dir.File("whole.csv")}));
  ASSERT_EQ(uninterrupted.status, 6) << uninterrupted.err;

  const auto args = With(sweep, {"--files", stopped, "--csv", dir.File("stopped.csv")});
  const int pid = StartProgram(args, dir.File("out"), dir.File("err"));
  for (int i = 0; i < 6000 && !fs::exists(stopped + "/case-0003.txt"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGTERM);
  ASSERT_EQ(WaitProgram(pid), 128 + SIGTERM);
  const auto kept = Names(stopped);
  ASSERT_GE(kept.size(), 3u);
  ASSERT_LT(kept.size(), Names(whole).size()) << "the sweep ended before SIGTERM";
  // A file damaged since, and one of another sweep, are not to be trusted.
  orvane::test::WriteBytes(stopped + "/case-0002.txt", ReadBytes(stopped + "/case-0002.txt") + "x");
  for (const auto& name : Names(whole)) {
    if (kept.count(name) == 0) {
      orvane::test::WriteBytes(stopped + "/" + name, "not this sweep's\r\n");
      break;
    }
  }
  const fs::path untouched = stopped + "/case-0001.txt";
  const long before = ModifiedAt(untouched);

  // Without --resume the folder is refused as before.
  EXPECT_EQ(RunProgram(args).status, 64);
  const Outcome resumed = RunProgram(With(args, {"--resume"}));
  EXPECT_EQ(resumed.status, 6) << resumed.err;
  EXPECT_EQ(ReadBytes(dir.File("stopped.csv")), ReadBytes(dir.File("whole.csv")));
  ASSERT_EQ(Names(stopped), Names(whole));
  for (const auto& name : Names(whole)) {
    EXPECT_EQ(ReadBytes(stopped + "/" + name), ReadBytes(whole + "/" + name)) << name;
  }
  EXPECT_EQ(ModifiedAt(untouched), before);
  // The journal has served: nothing is left beside the folder but what the user made.
  for (const auto& name : Names(dir.Path().string())) {
    EXPECT_EQ(name.find("orvane-resume"), std::string::npos) << name;
  }
}

TEST(ResumeTest, AStoppedSweepResumedGivesTheBytesOfAnUninterruptedOne) {
  ResumedGivesTheBytesOfAnUninterruptedSweep(kSweep);
}

// The kept cases of a sweep with model options bring their model results back from the
// journal: their files stay untouched and the summary's model columns are the same bytes.
TEST(ResumeTest, AStoppedSweepWithModelOptionsResumesAsWell) {
  ResumedGivesTheBytesOfAnUninterruptedSweep({"sweep", "--vary", "L=10:55:0.5", "--vary",
                                              "sigma=0,30", "--cover-modulus", "5",
                                              "--cover-thickness", "2", "--threads", "2"});
}

}  // namespace
}  // namespace orvane::cli::test
