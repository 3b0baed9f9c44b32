#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "study/StaleTemporaries.h"
#include "tests/support/TestSupport.h"

namespace orvane::study {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// Held as a running program holds its temporaries: an advisory lock on an open descriptor.
int Hold(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_GE(descriptor, 0) << path;
  EXPECT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0) << path;
  return descriptor;
}

// Only the program's own temporaries of the output asked about, and only those no running
// program holds, are removed: never another name, the output itself or a held one.
TEST(StaleTemporariesTest, RemovesOnlyUnheldTemporariesOfItsOwnNames) {
  const orvane::test::TempDir dir;
  const auto file = [&](const std::string& name) {
    orvane::test::WriteBytes(dir.File(name), "x");
    return dir.File(name);
  };
  fs::create_directory(dir.File(".orvane-study-Ab12Cd"));
  file(".orvane-study-Ab12Cd/case-0001.txt");
  fs::create_directory(dir.File(".orvane-study-Held01"));
  fs::create_directory(dir.File(".orvane-study-toolong1"));
  fs::create_directory(dir.File("orvane-study-Xy12Zz"));
  file("sum.csv");
  file(".sum.csv.tmp-Qw12Er");
  const int heldFile = Hold(file(".sum.csv.tmp-Held02"));
  const int heldFolder = Hold(dir.File(".orvane-study-Held01"));
  file(".sum.csv.tmp-a.b.c.");
  file(".other.csv.tmp-Zx98Cv");
  file(".sum.csv.tmp-Qw12");
  file(".orvane-study-File01");  // a file where a working folder's name would be

  const std::set<std::string> before = Names(dir.Path());
  const auto folders = RemoveStaleWorkingFolders(dir.Path().string());
  const auto files = RemoveStaleTemporaryFiles(dir.File("sum.csv"));
  EXPECT_EQ(folders, std::vector<std::string>{dir.File(".orvane-study-Ab12Cd")});
  EXPECT_EQ(files, std::vector<std::string>{dir.File(".sum.csv.tmp-Qw12Er")});
  std::set<std::string> expected = before;
  expected.erase(".orvane-study-Ab12Cd");
  expected.erase(".sum.csv.tmp-Qw12Er");
  EXPECT_EQ(Names(dir.Path()), expected);
  ::close(heldFile);
  ::close(heldFolder);
  // Once their holder is gone they are stale too.
  EXPECT_EQ(RemoveStaleWorkingFolders(dir.Path().string()).size(), 1u);
  EXPECT_EQ(RemoveStaleTemporaryFiles(dir.File("sum.csv")).size(), 1u);
}

}  // namespace
}  // namespace orvane::study
