#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <regex>
#include <string>

#include "cli/ReadCommand.h"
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
  const Outcome o = RunSingleCli({"--decimal-separator",
                                  ",",
                                  "--unit",
                                  "cm",
                                  "--L",
                                  "1,25",
                                  "--H0",
                                  "0,01",
                                  "--R1",
                                  "10",
                                  "--R2",
                                  "5",
                                  "--U",
                                  "0,4",
                                  "--mu",
                                  "50",
                                  "--out",
                                  dir.File("r.txt"),
                                  "--csv",
                                  dir.File("grid.csv")});
  ASSERT_EQ(o.status, 0) << o.err;

  run::WindowInputs inputs = run::StartUpInputs();
  inputs.unit = solver::Unit::kCm;
  inputs.fields = {"1.25", "0.01", "10", "5", "0.4", "50.0"};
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

// In millimetres every length and speed is the run's value times ten in extended precision,
// rounded once, and the gradient is per millimetre; the header names each unit.
TEST(GridCsvTest, TheTableFollowsTheChosenUnit) {
  const orvane::test::TempDir dir;
  const Outcome o = RunSingleCli({"--L", "12.5", "--out", dir.File("r.txt"), "--csv", "-"});
  ASSERT_EQ(o.status, 0) << o.err;
  run::WindowInputs inputs = run::StartUpInputs();
  inputs.fields[0] = "12.5";
  inputs.saveFileName = dir.File("direct.txt");
  solver::CalculationState s;
  orvane::test::RecordingNotifier platform;
  run::RunCalculation(s, inputs, '.', platform);
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(s.N) + 2);
  EXPECT_EQ(lines[0],
            "x (mm),P (Pa),P/Pmax (-),dP/dx (Pa/mm),H (mm),V0 (mm/s),V1 (mm/s),V2 (mm/s),"
            "V3 (mm/s),V4 (mm/s),V5 (mm/s),V6 (mm/s),V7 (mm/s),V8 (mm/s),V9 (mm/s),V10 (mm/s)");
  const auto mm = [](double cm) { return Bits(static_cast<double>(cm * 10.0L)); };
  for (const std::int32_t i : {0, s.N / 3, s.N}) {
    const auto at = static_cast<std::size_t>(i);
    const auto f = Fields(lines[at + 1]);
    ASSERT_EQ(f.size(), 16u) << i;
    EXPECT_EQ(Bits(ReadBack(f[0])), mm(s.X[at])) << i;
    EXPECT_EQ(Bits(ReadBack(f[1])), Bits(s.P[i])) << i;
    EXPECT_EQ(Bits(ReadBack(f[3])), Bits(static_cast<double>(s.DPdx[at] / 10.0L))) << i;
    EXPECT_EQ(Bits(ReadBack(f[4])), mm(s.H[at])) << i;
    EXPECT_EQ(Bits(ReadBack(f[5])), mm(s.V[at][0])) << i;
  }
}

// A file read back holds three or four digits per number: its CSV shows those, not the
// seventeen of the double they read as, in the file's unit.
TEST(GridCsvTest, AFileReadBackKeepsItsDigitsAndUnit) {
  const orvane::test::TempDir dir;
  const std::string file = dir.File("r.txt");
  ASSERT_EQ(RunSingleCli({"--out", file}).status, 0);
  const Outcome o = test::Run(RunReadCommand, {file, "--csv", "-"});
  ASSERT_EQ(o.status, 0) << o.err;
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 4002u);
  EXPECT_EQ(lines[0].substr(0, 46), "x (mm),P (Pa),P/Pmax (-),dP/dx (Pa/mm),H (mm),");
  // The nip of the default machine: x = 40 mm, no pressure, the gap 0.1 mm, the film at 4 mm/s.
  EXPECT_EQ(lines.back().substr(0, 14), "40,0,0,-39800,") << lines.back();
  const auto nip = Fields(lines.back());
  EXPECT_EQ(nip[4], "0.1");
  EXPECT_EQ(nip[5], "4");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    for (const auto& field : Fields(lines[i])) EXPECT_LE(field.size(), 9u) << field;
  }
}

}  // namespace
}  // namespace orvane::cli::test
