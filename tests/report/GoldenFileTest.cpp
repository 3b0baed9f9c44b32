#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/ResultFile.h"
#include "solver/DeriveProfiles.h"
#include "solver/SolvePressure.h"
#include "tests/support/StartUpState.h"
#include "tests/support/TestSupport.h"

namespace orvane::report {
namespace {

// The start-up file, byte for byte. Every build type and compiler flag set must give it: the
// stored file was checked against the hand-derived lines of the result-file tests and is
// the same from -O0, -O2 and -O3 builds, so a difference here is a change of the numbers.
TEST(GoldenFileTest, StartUpRunGivesTheStoredFile) {
  const test::TempDir dir;
  solver::CalculationState s = test::StartUpState();
  s.UnitMm = true;
  s.FileName = dir.File("result.txt");
  ASSERT_EQ(WriteOperatingCondition(s, '.'), StageResult::kWritten);
  ASSERT_EQ(WriteResultHeader(s), StageResult::kWritten);
  solver::SolvePressure(s);
  solver::DeriveProfiles(s);
  ASSERT_EQ(WriteResultTable(s, '.'), StageResult::kWritten);

  const std::string golden = test::ReadBytes(ORVANE_TEST_DATA_DIR "/start-up-mm.txt");
  const std::string bytes = test::ReadBytes(s.FileName);
  ASSERT_FALSE(golden.empty()) << "the stored file is missing";
  const auto lines = test::SplitCrLfLines(bytes);
  const auto expected = test::SplitCrLfLines(golden);
  // The first line that differs, rather than two files of 440 kB side by side.
  const auto [got, want] =
      std::mismatch(lines.begin(), lines.end(), expected.begin(), expected.end());
  EXPECT_TRUE(got == lines.end() && want == expected.end())
      << "line " << (got - lines.begin() + 1) << ":\n  got  '"
      << (got == lines.end() ? "(end)" : *got) << "'\n  want '"
      << (want == expected.end() ? "(end)" : *want) << "'";
  EXPECT_EQ(bytes, golden);
}

}  // namespace
}  // namespace orvane::report
