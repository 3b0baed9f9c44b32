/*
 * Checks, down to the bytes, the text file a calculation leaves behind: condition block, column
 * heading, table and summary, in mm and in cm. A state held in cm goes through
 * WriteOperatingCondition, which creates the file, then WriteResultHeader and WriteResultTable,
 * which add to a file that has to exist; a test of a later stage alone therefore writes an empty
 * file first. The result is read back, split at CR LF and compared with literal lines. The last
 * tests separate names that cannot be opened, reported as a result, from failed writes, which
 * throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "report/ResultFile.h"
#include "report/TextFile.h"
#include "solver/DeriveProfiles.h"
#include "solver/SolvePressure.h"
#include "tests/support/StartUpState.h"
#include "tests/support/TestSupport.h"

namespace orvane::report {
namespace {

using solver::CalculationState;

// The unit flag leaves the quantities alone: they stay in cm, so a bead width of 4 is printed as
// 40.0 with mm set and as 4.00 without. The conversion being tested is therefore the writer's.
CalculationState StartUpState(bool mm, const std::string& file) {
  CalculationState s = test::StartUpState();
  s.UnitMm = mm;
  s.FileName = file;
  return s;
}

// Kept as raw bytes, two of them, because positions in these tests count bytes: the viscosity line
// reaches its '=' at 12 + 2 + 6 + 13 = 33, the same place as the other conditions.
const std::string kMu = "\x83\xCA";

std::string Repeat(char c, std::size_t n) {
  return std::string(n, c);
}

TEST(ResultFileTest, OperatingConditionBlockInBothUnits) {
  const test::TempDir dir;
  const std::vector<std::string> mm = {
      "",
      "[OPERATING CONDITION]",
      "  Bead Width L (mm)              = 40.0",
      "  Minimum Gap H0 (mm)            = 0.100",
      "  Roll Radius R1 (mm)            = 100.00",
      "  Coater Rod Radius R2 (mm)      = 50.00",
      "  Base Film Speed Uf (mm/s)      = 4.0",
      "  Viscosity " + kMu + "(Pa.s)             = 50.00",
      "",
  };
  // Converted values get one decimal more than in mm, so both units show the same resolution:
  // 0.100 mm against 0.0100 cm. The viscosity is not converted and stays 50.00.
  const std::vector<std::string> cm = {
      "",
      "[OPERATING CONDITION]",
      "  Bead Width L (cm)              = 4.00",
      "  Minimum Gap H0 (cm)            = 0.0100",
      "  Roll Radius R1 (cm)            = 10.000",
      "  Coater Rod Radius R2 (cm)      = 5.000",
      "  Base Film Speed Uf (cm/s)      = 0.40",
      "  Viscosity " + kMu + "(Pa.s)             = 50.00",
      "",
  };
  for (const bool unitMm : {true, false}) {
    // Both passes use one file name, so the second matches only if this stage replaces the old
    // contents instead of adding to them.
    CalculationState s = StartUpState(unitMm, dir.File("r.txt"));
    EXPECT_EQ(WriteOperatingCondition(s, '.'), StageResult::kWritten);
    EXPECT_TRUE(s.FileOk);
    const std::string bytes = test::ReadBytes(s.FileName);
    EXPECT_EQ(bytes.substr(0, 2), "\r\n");
    const auto lines = test::SplitCrLfLines(bytes);
    EXPECT_EQ(lines, unitMm ? mm : cm);
    for (std::size_t i = 2; i < 8; ++i) EXPECT_EQ(lines[i].find('='), 33u) << i;
  }
}

TEST(ResultFileTest, HeadingLinesAreRunsOfSpacesAndText) {
  // V1 to V9 follow one pattern of six characters each, 54 in total. V0 and V10 are spelled out in
  // the lines below because their spacing differs.
  const std::string v1to9 = [] {
    std::string s;
    for (int j = 1; j <= 9; ++j) s += "    V" + std::to_string(j);
    return s;
  }();
  const std::vector<std::string> mm = {
      "[SIMULATION RESULTS]",
      "   X      P       P/Pmax   dP/dx      H      V0" + v1to9 + "   V10",
      "  (mm)   (Pa)      (-)    (Pa/mm)    (mm)   <" + Repeat('-', 28) + "(mm/s)" +
          Repeat('-', 28) + "> ",
  };
  const std::vector<std::string> cm = {
      "[SIMULATION RESULTS]",
      "   X       P     P/Pmax   dP/dx      H      V0" + v1to9 + "   V10",
      "  (cm)    (Pa)    (-)    (Pa/cm)    (cm)  <" + Repeat('-', 29) + "(cm/s)" + Repeat('-', 28) +
          "> ",
  };
  // These lengths check the literals above, not the writer. The unit lines, at 109 and 108
  // characters with their closing blank, are as long as the table lines in the same unit.
  EXPECT_EQ(mm[1].size(), 107u);
  EXPECT_EQ(mm[2].size(), 109u);
  EXPECT_EQ(cm[1].size(), 106u);
  EXPECT_EQ(cm[2].size(), 108u);
  const test::TempDir dir;
  for (const bool unitMm : {true, false}) {
    CalculationState s = StartUpState(unitMm, dir.File("h.txt"));
    // The heading stage does not create a file. Emptying it on each pass also keeps the heading of
    // the first unit out of the comparison for the second.
    test::WriteBytes(s.FileName, "");
    EXPECT_EQ(WriteResultHeader(s), StageResult::kWritten);
    EXPECT_EQ(test::SplitCrLfLines(test::ReadBytes(s.FileName)), unitMm ? mm : cm);
  }
}

// One grid point with the values of a worked example, and summary values to match.
CalculationState ExampleRow(bool mm, const std::string& file) {
  CalculationState s = StartUpState(mm, file);
  // N is the index of the last grid point, so 0 stands for one point. The grid is grown to that
  // index before element 0 of the arrays is written.
  s.N = 0;
  s.GrowGrid(0);
  s.X[0] = 1.234;
  s.P[0] = 1234.5;
  s.PRatio[0] = 0.0369;
  // Per cm, so it converts the opposite way to a length: the mm table shows -2.50E+03 where X
  // grows from 1.234 to 12.34.
  s.DPdx[0] = -25000;
  s.H[0] = 0.0125;
  s.V[0] = {0.4, 0.452, 0.4805, 0.4861, 0.469, 0.4292, 0.3667, 0.2815, 0.1736, 0.0431, 0};
  // An area per second, which takes the length factor twice: 0.00266304 times 100 prints as 0.266
  // in mm.
  s.results.Q = 0.00266304;
  s.results.Hp = 0.00665761;
  s.results.HpRatio = 0.665761;
  s.results.Pmax = 33492;
  s.results.XPmax = 3.851;
  return s;
}

TEST(ResultFileTest, TableLineAndSummaryOfTheWorkedExample) {
  struct Case {
    bool mm;
    char separator;
    std::vector<std::string> lines;
  };
  // The numbers trace ExampleRow through scaling and rounding: H of 0.0125 cm prints as 0.13 in mm
  // and 0.013 in cm, the half going up in both. The third case differs from the second in the
  // decimal separator alone; the full stops inside unit names such as "cm3/s.cm" stay.
  const Case cases[] = {
      {true,
       '.',
       {" 12.34  1.23E+03  0.037 -2.50E+03    0.13    4.0   4.5   4.8   4.9   4.7   4.3   3.7"
        "   2.8   1.7   0.4   0.0 ",
        "", "Flow Rate Q (mm3/s.mm)                =  0.266",
        "Coating Thickness of Product Hp (mm)  =  0.0666",
        "Coating Thickness Ratio Hp/H0         =  0.666",
        "Maximum Pressure Pmax (Pa)            =  3.35E+04  (at x =  38.5 mm)"}},
      {false,
       '.',
       {" 1.234  1.23E+03  0.037 -2.50E+04  0.013   0.40  0.45  0.48  0.49  0.47  0.43  0.37"
        "  0.28  0.17  0.04  0.00 ",
        "", "Flow Rate Q (cm3/s.cm)                =  0.00266",
        "Coating Thickness of Product Hp (cm)  =  0.00666",
        "Coating Thickness Ratio Hp/H0         =  0.666",
        "Maximum Pressure Pmax (Pa)            =  3.35E+04  (at x =  3.85 cm)"}},
      {false,
       ',',
       {" 1,234  1,23E+03  0,037 -2,50E+04  0,013   0,40  0,45  0,48  0,49  0,47  0,43  0,37"
        "  0,28  0,17  0,04  0,00 ",
        "", "Flow Rate Q (cm3/s.cm)                =  0,00266",
        "Coating Thickness of Product Hp (cm)  =  0,00666",
        "Coating Thickness Ratio Hp/H0         =  0,666",
        "Maximum Pressure Pmax (Pa)            =  3,35E+04  (at x =  3,85 cm)"}},
  };
  const test::TempDir dir;
  for (const auto& c : cases) {
    CalculationState s = ExampleRow(c.mm, dir.File("t.txt"));
    test::WriteBytes(s.FileName, "");
    EXPECT_EQ(WriteResultTable(s, c.separator), StageResult::kWritten);
    EXPECT_EQ(test::SplitCrLfLines(test::ReadBytes(s.FileName)), c.lines);
    EXPECT_EQ(c.lines[0].size(), c.mm ? 109u : 108u);
    if (c.mm) {
      // The position comes back unrounded, 3.851 cm as 38.51 mm, although the summary prints it as
      // 38.5.
      EXPECT_EQ(XPmaxInMm(s), 38.51);
    }
  }
}

// Where the runs of non-blank characters of a line begin and end (one past).
std::vector<std::pair<std::size_t, std::size_t>> Words(const std::string& line) {
  std::vector<std::pair<std::size_t, std::size_t>> words;
  for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
    // A word that runs to the end of the line has no blank after it; min then turns npos into the
    // line's size. Trailing blanks need no such care, as the next search finds nothing and ends
    // the loop.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words.emplace_back(at, end);
    at = line.find_first_not_of(' ', end);
  }
  return words;
}

// Each heading label stands over the printed characters of the columns it names and over no
// other column's, whatever the signs move: the label "P/Pmax" is one character wider than its
// numbers, and the velocity arrow of the second heading line spans V0 to V10.
TEST(ResultFileTest, EachHeadingStandsOverItsColumn) {
  const test::TempDir dir;
  for (const bool mm : {true, false}) {
    for (const double sign : {1.0, -1.0}) {
      CalculationState s = ExampleRow(mm, dir.File("a.txt"));
      // The example starts with a positive pressure and a negative gradient. Multiplying by -1
      // swaps these, so the three columns are seen both with and without the minus that widens a
      // number to the left.
      s.P[0] *= sign;
      s.PRatio[0] *= sign;
      s.DPdx[0] *= sign;
      test::WriteBytes(s.FileName, "");
      ASSERT_EQ(WriteResultHeader(s), StageResult::kWritten);
      ASSERT_EQ(WriteResultTable(s, '.'), StageResult::kWritten);
      const auto lines = test::SplitCrLfLines(test::ReadBytes(s.FileName));
      const auto columns = Words(lines[3]);
      const auto labels = Words(lines[1]);
      const auto units = Words(lines[2]);
      // Five columns from X to H and eleven velocities make 16. The units give 6 words because the
      // velocity arrow contains no blank. These must be fatal checks, as the loops below index by
      // them.
      ASSERT_EQ(columns.size(), 16u);
      ASSERT_EQ(labels.size(), 16u);
      ASSERT_EQ(units.size(), 6u);
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto over = [&](std::pair<std::size_t, std::size_t> label) {
          // Two half-open ranges overlap when each begins before the other ends. In mm the label X
          // at [3, 4) meets 12.34 at [1, 6), but not the pressure at [8, 16), since 8 is not below
          // 4.
          return label.first < columns[c].second && columns[c].first < label.second;
        };
        // Columns 0 to 4 have a unit each; the velocities, 5 to 15, share the arrow, which is word
        // 5.
        const std::size_t unit = std::min<std::size_t>(c, 5);
        for (std::size_t k = 0; k < labels.size(); ++k) {
          EXPECT_EQ(over(labels[k]), k == c) << "mm " << mm << ", label " << k << ", column " << c;
        }
        for (std::size_t k = 0; k < units.size(); ++k) {
          EXPECT_EQ(over(units[k]), k == unit) << "mm " << mm << ", unit " << k << ", column " << c;
        }
      }
    }
  }
}

TEST(ResultFileTest, StartUpRunWritesTheWholeFile) {
  const test::TempDir dir;
  CalculationState s = StartUpState(true, dir.File("result.txt"));
  // The stages run in the order of a real calculation: conditions and heading go to disk before
  // solving, and the table needs the pressure first and then the profiles derived from it.
  ASSERT_EQ(WriteOperatingCondition(s, '.'), StageResult::kWritten);
  ASSERT_EQ(WriteResultHeader(s), StageResult::kWritten);
  solver::SolvePressure(s);
  solver::DeriveProfiles(s);
  ASSERT_EQ(WriteResultTable(s, '.'), StageResult::kWritten);

  const std::string bytes = test::ReadBytes(s.FileName);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const auto lines = test::SplitCrLfLines(bytes);
  ASSERT_EQ(lines.size(), 4018u);
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "[SIMULATION RESULTS]");
  for (std::size_t i = 12; i <= 12 + 4000; ++i) {
    // Fatal, so that a wrong width stops at the first bad line instead of reporting thousands.
    ASSERT_EQ(lines[i].size(), 109u) << i;
    // Splitting takes CR LF pairs; a lone CR or LF would remain inside a line and show up here.
    ASSERT_EQ(lines[i].find_first_of("\r\n"), std::string::npos) << i;
  }
  EXPECT_EQ(lines[12].substr(0, 6), "  0.00");  // X[0] is 2^-62, not 0
  // The last grid point lies at the bead width, 40 mm, where the pressure has fallen to zero.
  EXPECT_EQ(lines[12 + 4000].substr(0, 23), " 40.00  0.00E+00  0.000");
  EXPECT_EQ(lines[4013], "");
  EXPECT_EQ(lines[4014], "Flow Rate Q (mm3/s.mm)                =  0.266");
  EXPECT_EQ(lines[4015], "Coating Thickness of Product Hp (mm)  =  0.0666");
  EXPECT_EQ(lines[4016], "Coating Thickness Ratio Hp/H0         =  0.666");
  EXPECT_EQ(lines[4017], "Maximum Pressure Pmax (Pa)            =  3.35E+04  (at x =  38.5 mm)");
}

TEST(ResultFileTest, OpenFailuresLeaveEverythingAsItWas) {
  const test::TempDir dir;
  CalculationState s = StartUpState(true, dir.File("missing/r.txt"));
  // Set beforehand so that the false below proves the failed stage cleared the flag, rather than
  // showing its earlier value.
  s.FileOk = true;
  EXPECT_EQ(WriteOperatingCondition(s, '.'), StageResult::kNotOpened);
  EXPECT_FALSE(s.FileOk);
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));

  s.FileName = dir.File("gone.txt");  // the later stages never create the file
  EXPECT_EQ(WriteResultHeader(s), StageResult::kNotOpened);
  EXPECT_FALSE(std::filesystem::exists(s.FileName));

  // An empty name, a folder, and a name longer than file systems accept. The message prints the
  // size because the name itself may be empty or 5000 characters long.
  for (const std::string& name : {std::string(), dir.Path().string(), std::string(5000, 'a')}) {
    s.FileName = name;
    EXPECT_EQ(WriteOperatingCondition(s, '.'), StageResult::kNotOpened) << name.size();
  }
}

TEST(ResultFileTest, FullDiskIsAnInOutErrorAndTheNextRunWritesAgain) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const test::TempDir dir;
  CalculationState s = StartUpState(true, "/dev/full");
  // /dev/full can be opened but refuses writes for lack of space, so this reaches the error after
  // a successful open: an exception, not kNotOpened.
  EXPECT_THROW(WriteOperatingCondition(s, '.'), InOutError);
  // The same state is used again on purpose: the exception must leave nothing in it that stops the
  // next run from writing its 9 lines.
  s.FileName = dir.File("after.txt");
  EXPECT_EQ(WriteOperatingCondition(s, '.'), StageResult::kWritten);
  EXPECT_EQ(test::SplitCrLfLines(test::ReadBytes(s.FileName)).size(), 9u);
}

}  // namespace
}  // namespace orvane::report
