#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

namespace fs = std::filesystem;
using orvane::test::ReadBytes;
using orvane::test::TempDir;
using orvane::test::WriteBytes;

// A folder holding one file and one subfolder, for paths that cannot be written.
class OutputFileTest : public ::testing::Test {
 protected:
  OutputFileTest() {
    WriteBytes(dir_.File("file"), "kept");
    fs::create_directory(dir_.File("folder.png"));
  }
  std::set<std::string> Names() const { return test::Names(dir_.Path().string()); }

  TempDir dir_;
  const std::set<std::string> fixture_ = {"file", "folder.png"};
};

struct BadPath {
  std::string what;
  std::string path;    // relative to the fixture folder
  std::string reason;  // the system's words
};

// Every output option of every command, given a path that cannot be written, stops before any
// work with one line naming the path and the reason, exit status 3, and writes nothing.
TEST_F(OutputFileTest, UnwritablePathsAreRefusedWithTheSystemsReason) {
  const std::string longName(300, 'n');
  const std::vector<BadPath> paths = {
      {"parent is a file", "file/out.png", std::strerror(ENOTDIR)},
      {"name too long", longName + ".png", std::strerror(ENAMETOOLONG)},
      {"missing folder", "missing/out.png", std::strerror(ENOENT)},
      {"a folder", "folder.png", std::strerror(EISDIR)},
      {"through a file", "file/sub/out.png", std::strerror(ENOTDIR)},
  };
  struct Option {
    Outcome (*run)(const std::vector<std::string>&);
    std::vector<std::string> args;
    std::string option;
  };
  const std::vector<Option> options = {
      {RunSingleCli, {"--out", dir_.File("r.txt")}, "--csv"},
      {RunSingleCli, {"--out", dir_.File("r.txt")}, "--plot"},
      {RunSweep, {"--vary", "L=10,20"}, "--csv"},
      {RunSweep, {"--vary", "L=10,20", "--csv", dir_.File("s.csv")}, "--plot"},
  };
  for (const auto& bad : paths) {
    const std::string path = dir_.File(bad.path);
    for (const auto& option : options) {
      std::vector<std::string> args = option.args;
      args.insert(args.end(), {"--decimal-separator", ".", option.option, path});
      const Outcome o = option.run(args);
      const std::string what = bad.what + ", " + option.option;
      EXPECT_EQ(o.status, 3) << what << ": " << o.err;
      EXPECT_EQ(o.out, "") << what;
      EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << what << ": " << o.err;
      EXPECT_NE(o.err.find(path), std::string::npos) << what << ": " << o.err;
      EXPECT_NE(o.err.find(bad.reason), std::string::npos) << what << ": " << o.err;
      EXPECT_EQ(Names(), fixture_) << what;
    }
    // The result file goes through the run, which answers in the window's words, here followed
    // by the file and the system's reason.
    const Outcome single = RunSingleCli({"--out", path});
    EXPECT_EQ(single.status, 3) << bad.what;
    EXPECT_EQ(single.err.rfind("orvane-cli: File can not open! " + path + ": ", 0), 0u)
        << bad.what << ": " << single.err;
    EXPECT_NE(single.err.find(bad.reason), std::string::npos) << bad.what << ": " << single.err;
    EXPECT_EQ(std::count(single.err.begin(), single.err.end(), '\n'), 1) << single.err;
    EXPECT_EQ(Names(), fixture_) << bad.what;
  }
  // --files needs a folder it can make; the file "file" and a path through it are not that.
  for (const std::string& files : {std::string("file"), std::string("file/cases"), longName}) {
    const Outcome o =
        RunSweep({"--vary", "L=10,20", "--csv", dir_.File("s.csv"), "--files", dir_.File(files)});
    EXPECT_EQ(o.status, 3) << files << ": " << o.err;
    EXPECT_NE(o.err.find(dir_.File(files) + ": "), std::string::npos) << o.err;
    EXPECT_EQ(Names(), fixture_) << files;
  }
}

mode_t Mode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Replacing an output keeps what the user set up around it.
TEST_F(OutputFileTest, ReplacingKeepsPermissionsAndLinksAndRefusesReadOnlyFiles) {
  const std::string csv = dir_.File("grid.csv");
  WriteBytes(csv, "old");
  ::chmod(csv.c_str(), 0640);
  ASSERT_EQ(RunSingleCli({"--out", dir_.File("r.txt"), "--csv", csv}).status, 0);
  EXPECT_EQ(Mode(csv), 0640u);
  EXPECT_EQ(ReadBytes(csv).substr(0, 6), "x (mm)");

  // Through a symbolic link: the link stays a link, its target gets the new content.
  fs::create_directory(dir_.File("real"));
  const std::string target = dir_.File("real/summary.csv");
  WriteBytes(target, "old");
  fs::create_symlink("real/summary.csv", dir_.File("link.csv"));
  ASSERT_EQ(RunSweep({"--vary", "L=10,20", "--csv", dir_.File("link.csv")}).status, 0);
  EXPECT_TRUE(fs::is_symlink(dir_.File("link.csv")));
  EXPECT_EQ(ReadBytes(target).substr(0, 4), "case");

  // A read-only file is refused, even for root, and stays as it was.
  const std::string locked = dir_.File("locked.csv");
  WriteBytes(locked, "keep me");
  ::chmod(locked.c_str(), 0444);
  const Outcome o = RunSingleCli({"--out", dir_.File("r2.txt"), "--csv", locked});
  EXPECT_EQ(o.status, 3);
  EXPECT_NE(o.err.find(locked + ": " + std::strerror(EACCES)), std::string::npos) << o.err;
  EXPECT_EQ(ReadBytes(locked), "keep me");
  EXPECT_EQ(Mode(locked), 0444u);
}

// A device is written in place; a write that fails says why.
TEST_F(OutputFileTest, AFailedWriteNamesTheSystemsReason) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const Outcome full = RunSingleCli({"--out", dir_.File("r.txt"), "--csv", "/dev/full"});
  EXPECT_EQ(full.status, 3);
  EXPECT_EQ(full.err,
            "orvane-cli: cannot write /dev/full: " + std::string(std::strerror(ENOSPC)) + "\n");
  const Outcome null = RunSweep({"--vary", "L=10,20", "--csv", "/dev/null"});
  EXPECT_EQ(null.status, 0) << null.err;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// One file named by two outputs, through another spelling or a symlink, or a summary among the
// case files, would be overwritten by the other: a usage error before anything runs.
TEST_F(OutputFileTest, OneFileForTwoOutputsIsAUsageError) {
  fs::create_symlink(dir_.File("same.csv"), dir_.File("link.csv"));
  const std::string cases = dir_.File("cases");
  std::set<std::string> untouched = fixture_;
  untouched.insert("link.csv");
  struct Case {
    Outcome (*run)(const std::vector<std::string>&);
    std::vector<std::string> args;
  };
  const std::vector<Case> table = {
      {RunSingleCli, {"--out", dir_.File("same.csv"), "--csv", dir_.File("./same.csv")}},
      {RunSingleCli, {"--out", dir_.File("x.png"), "--plot", dir_.File("folder.png/../x.png")}},
      {RunSweep,
       {"--vary", "U=1,2", "--csv", dir_.File("link.csv"), "--plot", dir_.File("same.csv")}},
      {RunSweep, {"--vary", "U=1,2", "--files", cases, "--csv", cases + "/case-0001.txt"}},
  };
  for (const auto& c : table) {
    const Outcome outcome = c.run(c.args);
    EXPECT_EQ(outcome.status, 64) << c.args[1] << ' ' << c.args[3];
    EXPECT_NE(outcome.err.find("orvane-cli: "), std::string::npos) << outcome.err;
    EXPECT_EQ(Names(), untouched) << c.args[3];
  }
}

// Case files of an earlier sweep would stand beside the new ones and contradict the summary:
// refused, or removed first with --overwrite; a shard only minds the numbers of its own cases.
TEST_F(OutputFileTest, StaleCaseFilesAreRefusedUnlessOverwritten) {
  const std::string cases = dir_.File("cases");
  ASSERT_EQ(RunSweep({"--vary", "U=1,2,3", "--files", cases, "--csv", "-"}).status, 0);
  const std::set<std::string> three = {"case-0001.txt", "case-0002.txt", "case-0003.txt"};
  ASSERT_EQ(test::Names(cases), three);

  const Outcome refused = RunSweep({"--vary", "U=4,5", "--files", cases, "--csv", "-"});
  EXPECT_EQ(refused.status, 64);
  EXPECT_NE(refused.err.find("--overwrite"), std::string::npos) << refused.err;
  EXPECT_EQ(test::Names(cases), three);
  const std::string before = ReadBytes(cases + "/case-0001.txt");

  EXPECT_EQ(RunSweep({"--vary", "U=4,5", "--files", cases, "--csv", "-", "--overwrite"}).status, 0);
  EXPECT_EQ(test::Names(cases), (std::set<std::string>{"case-0001.txt", "case-0002.txt"}));
  EXPECT_NE(ReadBytes(cases + "/case-0001.txt"), before);

  const std::string shards = dir_.File("shards");
  for (const char* shard : {"1/2", "2/2"}) {
    EXPECT_EQ(RunSweep({"--vary", "U=1,2,3", "--files", shards, "--shard", shard, "--csv",
                        dir_.File(std::string("part-") + shard[0] + ".csv")})
                  .status,
              0)
        << shard;
  }
  EXPECT_EQ(test::Names(shards), three);
}

}  // namespace
}  // namespace orvane::cli::test
