#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <regex>
#include <string>

#include "run/RunSequence.h"
#include "solver/CalculationState.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

TEST(GridCsvTest, EveryNumberReadsBackToTheDoubleOfTheRun) {
  const orvane::test::TempDir dir;
  const Outcome o = RunSingleCli({"--decimal-separator", ",", "--L", "12,5", "--H0", "0,1", "--R1",
                                  "100", "--R2", "50", "--U", "4", "--mu", "50", "--out",
                                  dir.File("r.txt"), "--csv", dir.File("grid.csv")});
  ASSERT_EQ(o.status, 0) << o.err;

  run::WindowInputs inputs = run::StartUpInputs();
  inputs.fields = {"12.5", "0.1", "100.0", "50.0", "4.0", "50.0"};
  inputs.saveFileName = dir.File("direct.txt");
  solver::CalculationState s;
  orvane::test::RecordingNotifier platform;
  run::RunCalculation(s, inputs, '.', platform);
  ASSERT_EQ(s.N, 1250);

  const auto lines = Lines(orvane::test::ReadBytes(dir.File("grid.csv")));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(s.N) + 2);
  EXPECT_EQ(lines[0],
            "x (cm),P (Pa),P/Pmax (-),dP/dx (Pa/cm),H (cm),V0 (cm/s),V1 (cm/s),V2 (cm/s),"
            "V3 (cm/s),V4 (cm/s),V5 (cm/s),V6 (cm/s),V7 (cm/s),V8 (cm/s),V9 (cm/s),V10 (cm/s)");
  // Seventeen significant digits whatever the decimal symbol of the run.
  const std::regex exact(R"(-?[0-9]\.[0-9]{16}e[-+][0-9]{2,3})");
  for (std::int32_t i = 0; i <= s.N; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const auto f = Fields(lines[at + 1]);
    ASSERT_EQ(f.size(), 16u) << i;
    for (const auto& field : f) ASSERT_TRUE(std::regex_match(field, exact)) << field;
    EXPECT_EQ(Bits(ReadBack(f[0])), Bits(s.X[at])) << i;
    EXPECT_EQ(Bits(ReadBack(f[1])), Bits(s.P[i])) << i;
    EXPECT_EQ(Bits(ReadBack(f[2])), Bits(s.PRatio[at])) << i;
    EXPECT_EQ(Bits(ReadBack(f[3])), Bits(s.DPdx[at])) << i;
    EXPECT_EQ(Bits(ReadBack(f[4])), Bits(s.H[at])) << i;
    for (std::size_t j = 0; j < 11; ++j) {
      EXPECT_EQ(Bits(ReadBack(f[5 + j])), Bits(s.V[at][j])) << i << " V" << j;
    }
  }
}

}  // namespace
}  // namespace orvane::cli::test
