#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "study/SweepPart.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

using orvane::test::ReadBytes;
using orvane::test::WriteBytes;

const std::vector<std::string> kSweep = {"sweep",         "--vary",    "U=1:10:1", "--vary",
                                         "H0=0.05,0.1,0", "--threads", "1"};

std::string Part(const orvane::test::TempDir& dir, const std::string& k) {
  const std::string csv = dir.File("part" + k + ".csv");
  std::vector<std::string> args = kSweep;
  args.insert(args.end(), {"--shard", k + "/3", "--csv", csv});
  RunProgram(args);
  return csv;
}

TEST(PartFormTest, TheIdentityTitleReadsBackAndNothingElseDoes) {
  const study::PartInfo part{2, 3, 30, 0x0123456789abcdefULL, "1.0.0"};
  const std::string title = study::PartColumn(part);
  EXPECT_EQ(title, "part 2/3 of 30 cases fingerprint 0123456789abcdef orvane-cli 1.0.0");
  EXPECT_EQ(study::ReadPartColumn(title), part);
  const std::vector<std::string> others = {title.substr(0, title.size() - 6), "warnings",
                                           title + " x", "part 2/3 of 30 cases"};
  for (const std::string& other : others) {
    EXPECT_FALSE(study::ReadPartColumn(other)) << other;
  }
}

// A part reads as a plain table: the whole sweep's columns and one more, empty, whose title
// names the part and the program.
TEST(PartFormTest, APartIsAPlainCsvTable) {
  const orvane::test::TempDir dir;
  std::vector<std::string> whole = kSweep;
  whole.insert(whole.end(), {"--csv", dir.File("whole.csv")});
  RunProgram(whole);
  const auto wholeHeader = Fields(Lines(ReadBytes(dir.File("whole.csv")))[0]);
  const auto lines = Lines(ReadBytes(Part(dir, "2")));
  ASSERT_EQ(lines.size(), 11u);
  const auto header = Fields(lines[0]);
  ASSERT_EQ(header.size(), wholeHeader.size() + 1);
  EXPECT_EQ(std::vector<std::string>(header.begin(), header.end() - 1), wholeHeader);
  const auto identity = study::ReadPartColumn(header.back());
  ASSERT_TRUE(identity) << header.back();
  EXPECT_EQ(identity->version, ORVANE_TEST_VERSION);
  EXPECT_EQ(identity->index, 2u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto row = Fields(lines[i]);
    EXPECT_EQ(row.size(), header.size()) << lines[i];
    EXPECT_EQ(row.back(), "") << lines[i];
  }
}

TEST(PartFormTest, PartsOfTwoVersionsOrWithoutTheirColumnAreNotJoined) {
  const orvane::test::TempDir dir;
  const std::string p1 = Part(dir, "1"), p2 = Part(dir, "2"), p3 = Part(dir, "3");
  const auto rewritten = [&](const std::string& from, const std::string& find,
                             const std::string& put, const std::string& name) {
    std::string bytes = ReadBytes(from);
    bytes.replace(bytes.find(find), find.size(), put);
    WriteBytes(dir.File(name), bytes);
    return dir.File(name);
  };
  const std::string older = rewritten(p2, std::string(" orvane-cli ") + ORVANE_TEST_VERSION + "\n",
                                      " orvane-cli 0.9.0\n", "older.csv");
  const std::string cut = rewritten(p3, ",\n", "\n", "cut.csv");
  struct Case {
    std::vector<std::string> parts;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{p1, older, p3},
       "orvane-cli: " + older + " was made by orvane-cli 0.9.0, " + p1 + " by " +
           ORVANE_TEST_VERSION + ": parts of two builds are not joined\n"},
      {{p1, p2, cut}, "orvane-cli: " + cut + ": line 2 (case 3): 16 columns, not 17\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunProgram([&] {
      std::vector<std::string> args = {"merge"};
      args.insert(args.end(), c.parts.begin(), c.parts.end());
      return args;
    }());
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.out, "");
  }
}

}  // namespace
}  // namespace orvane::cli::test
