#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"

// A sweep's journal vouches only for what it can prove, tried with real processes: another
// sweep's folder, a finished sweep, damaged lines, and a link or a pipe in the journal's place.
namespace orvane::cli::test {
namespace {

namespace fs = std::filesystem;
using orvane::test::ReadBytes;
using orvane::test::TempDir;
using orvane::test::WriteBytes;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Every file under `dir` with its bytes.
std::map<std::string, std::string> Contents(const std::string& dir) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) contents[entry.path().string()] = ReadBytes(entry.path());
  }
  return contents;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A run that must end by itself: a hang fails the test instead of holding it.
int RunBounded(const std::vector<std::string>& args, const TempDir& dir) {
  const int pid = StartProgram(args, dir.File("out.txt"), dir.File("err.txt"));
  for (int i = 0; i < 6000; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  WaitProgram(pid);
  ADD_FAILURE() << "the run did not end";
  return -1;
}

// A folder of another sweep, or of a sweep that ended (its journal gone with it), is refused by
// --resume as by a plain sweep: not a file in it changes and no case runs again.
TEST(JournalTest, ResumeRefusesAFolderNoJournalVouchesFor) {
  struct Row {
    const char* what;
    std::vector<std::string> resumed;
  };
  const std::vector<Row> rows = {
      {"another sweep", {"sweep", "--vary", "H0=0.2:0.3:0.1"}},
      {"the same sweep, finished", {"sweep", "--vary", "U=1:5:1"}},
      {"another shard count", {"sweep", "--vary", "U=1:5:1", "--shard", "1/1"}},
  };
  for (const Row& row : rows) {
    const TempDir dir;
    const std::string files = dir.File("F");
    const Outcome first =
        RunProgram({"sweep", "--vary", "U=1:5:1", "--files", files, "--csv", dir.File("A.csv")});
    ASSERT_EQ(first.status, 0) << first.err;
    const auto before = Contents(dir.Path().string());
    const Outcome resumed =
        RunProgram(With(row.resumed, {"--files", files, "--csv", dir.File("B.csv"), "--resume"}));
    EXPECT_EQ(resumed.status, 64) << row.what << ": " << resumed.err;
    EXPECT_NE(resumed.err.find("--overwrite"), std::string::npos) << row.what << resumed.err;
    EXPECT_EQ(Contents(dir.Path().string()), before) << row.what;
  }
}

// A sweep killed part-way leaves its journal; lines of it cut short (as a full disk or a lost
// node leaves them) or edited by hand are not believed: their cases run again, and the resumed
// summary is the bytes of a sweep that ran through, with case files or with summary rows only.
TEST(JournalTest, CutAndEditedJournalLinesAreRunAgain) {
  struct Row {
    const char* what;
    std::string range;               // enough cases that the kill finds the sweep under way
    std::vector<std::string> where;  // the outputs, below the test's folder
    std::string journal;
  };
  const std::vector<Row> rows = {
      {"case files", "L=10:60:0.5", {"--files", "cases", "--csv", "s.csv"}, ".cases.orvane-resume"},
      {"summary rows", "L=10:60:0.05", {"--csv", "s.csv"}, ".s.csv.orvane-resume"},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> sweep = {"sweep", "--vary", row.range, "--threads", "1"};
    const TempDir whole, stopped;
    const auto In = [&row](const TempDir& dir) {
      std::vector<std::string> args = row.where;
      for (std::size_t i = 1; i < args.size(); i += 2) args[i] = dir.File(args[i]);
      return args;
    };
    const Outcome through = RunProgram(With(sweep, In(whole)));
    ASSERT_TRUE(through.status == 0 || through.status == 6) << through.err;

    const std::string journal = stopped.File(row.journal);
    const int pid = StartProgram(With(sweep, In(stopped)), stopped.File("o"), stopped.File("e"));
    for (int i = 0; i < 6000 && Lines(fs::exists(journal) ? ReadBytes(journal) : "").size() < 8;
         ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    WaitProgram(pid);
    auto lines = Lines(ReadBytes(journal));
    ASSERT_GE(lines.size(), 8u) << row.what;
    // Line 3 gets another leading digit in its Q; line 7 is cut inside a value, the rest gone.
    std::string& edited = lines[3];
    std::size_t at = 0;
    for (int word = 0; word < 8; ++word) at = edited.find(' ', at) + 1;
    edited[at + 2] = edited[at + 2] == '0' ? '1' : '0';
    std::string text;
    for (std::size_t i = 0; i < 7; ++i) text += lines[i] + "\n";
    text += lines[7].substr(0, lines[7].find(' ', lines[7].size() / 2) + 6);
    WriteBytes(journal, text);

    const Outcome resumed = RunProgram(With(With(sweep, In(stopped)), {"--resume"}));
    EXPECT_EQ(resumed.status, through.status) << row.what << ": " << resumed.err;
    EXPECT_EQ(ReadBytes(stopped.File("s.csv")), ReadBytes(whole.File("s.csv"))) << row.what;
    EXPECT_FALSE(fs::exists(journal)) << row.what;
  }
}

// The journal is the program's own file: a symbolic link in its place is not followed (its
// target keeps its bytes) and a FIFO neither holds the sweep nor is read.
TEST(JournalTest, ALinkOrAPipeInTheJournalsPlaceIsLeftAlone) {
  struct Row {
    const char* what;
    std::vector<std::string> where;
    std::string journal;
  };
  const std::vector<Row> rows = {
      {"case files", {"--files", "cases", "--csv", "s.csv"}, ".cases.orvane-resume"},
      {"summary rows", {"--csv", "s.csv"}, ".s.csv.orvane-resume"},
  };
  for (const Row& row : rows) {
    for (const bool fifo : {false, true}) {
      for (const bool resume : {false, true}) {
        const TempDir dir;
        const std::string journal = dir.File(row.journal);
        const std::string victim = dir.File("victim");
        WriteBytes(victim, "the user's\n");
        if (fifo) {
          ASSERT_EQ(::mkfifo(journal.c_str(), 0644), 0);
        } else {
          fs::create_symlink(victim, journal);
        }
        std::vector<std::string> args = {"sweep", "--vary", "U=1:3:1"};
        for (std::size_t i = 0; i < row.where.size(); i += 2) {
          args.insert(args.end(), {row.where[i], dir.File(row.where[i + 1])});
        }
        if (resume) args.push_back("--resume");
        const std::string what =
            std::string(row.what) + (fifo ? ", FIFO" : ", link") + (resume ? ", --resume" : "");
        EXPECT_EQ(RunBounded(args, dir), 0) << what << ": " << ReadBytes(dir.File("err.txt"));
        EXPECT_EQ(ReadBytes(victim), "the user's\n") << what;
        struct stat st {};
        ASSERT_EQ(::lstat(journal.c_str(), &st), 0) << what;
        EXPECT_TRUE(fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode)) << what;
        EXPECT_TRUE(fs::exists(dir.File("s.csv"))) << what;
      }
    }
  }
}

}  // namespace
}  // namespace orvane::cli::test
