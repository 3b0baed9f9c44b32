#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/ProcessSupport.h"
#include "tests/support/TestSupport.h"

// Nothing hangs: inputs that would block or never end are refused before they are read, and a
// blocked output or a long calculation ends when the runner is asked to stop. A hang here is
// ended by the test's own time limit.
namespace orvane::cli::test {
namespace {

namespace fs = std::filesystem;
using orvane::test::ReadBytes;
using orvane::test::TempDir;

void Pause() {
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Whether the process has put its handler on SIGINT (bit 2 of the caught-signal mask that
// /proc shows in hexadecimal): from then on it decides itself how to stop.
bool CatchesInterrupt(pid_t pid) {
  const std::string status = ReadBytes("/proc/" + std::to_string(pid) + "/status");
  const auto at = status.find("SigCgt:");
  if (at == std::string::npos) return false;
  const unsigned long long mask = std::stoull(status.substr(at + 7), nullptr, 16);
  return (mask >> (SIGINT - 1) & 1) != 0;
}

TEST(StopTest, PipesDevicesAndHugeFilesAreRefusedBeforeTheyAreRead) {
  const TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string part = dir.File("p2.csv");
  orvane::test::WriteBytes(part, "not read\n");
  const std::string huge = dir.File("huge.csv");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  {
    std::FILE* f = std::fopen(huge.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    fs::resize_file(huge, std::uintmax_t{300} << 20);  // sparse: no disk used
  }
  const Case cases[] = {
      {{"read", fifo}, 3, fifo + ": cannot read: not a regular file"},
      {{"read", "/dev/zero"}, 3, "/dev/zero: cannot read: not a regular file"},
      {{"read", huge}, 3, huge + ": far too large (314572800 bytes"},
      {{"merge", fifo, part}, 3, fifo + ": cannot read: not a regular file"},
      {{"merge", "/dev/zero", part}, 3, "/dev/zero: cannot read: not a regular file"},
      {{"merge", huge, part}, 3, huge + ": far too large (314572800 bytes"},
      {{"--out", fifo}, 3, "File can not open!"},  // no reader: not waited for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args[1]);
    EXPECT_EQ(Wait(Start(c.args, dir.File("out.txt"), dir.File("err.txt"))), c.status);
    const std::string err = ReadBytes(dir.File("err.txt"));
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

// A result file going to a pipe whose reader stops reading: the runner blocks in its write
// and still stops on SIGTERM, as on a hang-up.
TEST(StopTest, AnOutputPipeNobodyEmptiesDoesNotHoldTheRunner) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    const TempDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // A wide bead: its file is far larger than a pipe holds.
    const pid_t pid = Start({"--L", "60", "--R1", "100", "--R2", "100", "--out", fifo},
                            dir.File("out.txt"), dir.File("err.txt"));
    char byte = 0;
    while (::read(reader, &byte, 1) != 1) Pause();  // it writes: its signals are caught
    ::kill(pid, signal);
    EXPECT_EQ(Wait(pid), 128 + signal);
    ::close(reader);
  }
}

// A convergence study of a wide bead (seconds of work) stops within a pass on Ctrl-C and
// prints no answer; with a model option, whose solve shows no passes, before its next grid.
TEST(StopTest, AConvergenceStudyStopsBetweenPasses) {
  const std::vector<std::string> options[] = {{}, {"--n", "0.6"}, {"--sigma", "30"}};
  for (const auto& option : options) {
    SCOPED_TRACE(option.empty() ? "legacy" : option.front());
    const TempDir dir;
    std::vector<std::string> args = {"converge", "--L", "999", "--R1", "1000", "--R2", "1000"};
    args.insert(args.end(), option.begin(), option.end());
    const pid_t pid = Start(args, dir.File("out.txt"), dir.File("err.txt"));
    while (!CatchesInterrupt(pid)) Pause();
    ::kill(pid, SIGINT);
    EXPECT_EQ(Wait(pid), 130);
    EXPECT_EQ(ReadBytes(dir.File("out.txt")), "");
  }
}

}  // namespace
}  // namespace orvane::cli::test
