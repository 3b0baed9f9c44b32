#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

namespace fs = std::filesystem;

// Rows written as the cases finish are the bytes of the summary written at the end, whatever
// order the threads finish them in.
TEST(StreamingTest, StreamedRowsAreTheBytesOfTheWholeSummary) {
  const orvane::test::TempDir dir;
  for (const auto& shard : {std::string(), std::string("2/3")}) {
    std::vector<std::string> args = {"sweep",     "--vary", "H0=0.02:0.2:0.01", "--vary", "U=1,4",
                                     "--threads", "2"};
    if (!shard.empty()) args.insert(args.end(), {"--shard", shard});
    const Outcome streamed = RunProgram(args);
    args.insert(args.end(), {"--csv", dir.File("whole.csv")});
    ASSERT_EQ(RunProgram(args).status, streamed.status);
    EXPECT_EQ(streamed.out, orvane::test::ReadBytes(dir.File("whole.csv"))) << shard;
  }
}

// A reader that stops after the header stops the sweep: far fewer cases ran than were asked
// for, and the runner ended quietly by the closed pipe.
TEST(StreamingTest, AReaderThatStopsEndsTheSweep) {
  const orvane::test::TempDir dir;
  const std::string script = std::string("( '") + ORVANE_CLI +
                             "' sweep --vary U=1:1000:1 --threads 2 --files '" + dir.File("cases") +
                             "' 2> '" + dir.File("err") + "'; echo $? > '" + dir.File("status") +
                             "' ) | head -1 > '" + dir.File("out") + "'";
  ASSERT_EQ(std::system(script.c_str()), 0);
  EXPECT_EQ(orvane::test::ReadBytes(dir.File("out")).substr(0, 5), "case,");
  // Killed by SIGPIPE as any program writing to a closed pipe, or 5 where that is ignored.
  const std::string status = orvane::test::ReadBytes(dir.File("status"));
  EXPECT_TRUE(status == "141\n" || status == "5\n") << status;
  if (status == "141\n") {
    EXPECT_EQ(orvane::test::ReadBytes(dir.File("err")), "");
  }
  std::size_t kept = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.File("cases"))) ++kept;
  EXPECT_LT(kept, 500u);
}

}  // namespace
}  // namespace orvane::cli::test
