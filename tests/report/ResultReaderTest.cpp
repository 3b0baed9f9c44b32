/*
 * Checks that result files are read back to the values they print, and that damaged ones are
 * refused with a line number and what was expected there. Hand-written files test the reader
 * without the writer; files from real runs are parsed, turned back into a state and written again
 * to compare the bytes. ParseResultFile keeps the units of the file, and StateFromResultFile
 * converts to the cm of the calculation. Parsing gives either the data or a ReadError, so a test
 * has to see which one it holds before using it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "report/ResultFile.h"
#include "report/ResultReader.h"
#include "run/RunSequence.h"
#include "tests/support/TestSupport.h"

namespace orvane::report {
namespace {

const std::string kMu = "\x83\xCA";

// A hand-written file in the report's layout, one table line (the worked example of a grid
// point) and the worked summary; numbers are written with '.' and turned into `sep`.
std::string HandWrittenFile(bool mm, char sep, const std::string& eol) {
  // Changes each full stop in its argument, so only numbers may go through it. Units such as
  // "(Pa.s)" and "(mm3/s.mm)" keep their full stop in files with a decimal comma and are joined on
  // outside.
  const auto number = [sep](std::string text) {
    std::replace(text.begin(), text.end(), '.', sep);
    return text;
  };
  // One run in two units, in the order of the labels below: the lengths and the speed differ by a
  // factor of ten, while the viscosity is 50.00 in both.
  const std::vector<std::string> conditions =
      mm ? std::vector<std::string>{"40.0", "0.100", "100.00", "50.00", "4.0", "50.00"}
         : std::vector<std::string>{"4.00", "0.0100", "10.000", "5.000", "0.40", "50.00"};
  const std::string u = mm ? "mm" : "cm";
  const std::vector<std::string> labels = {
      "  Bead Width L (" + u + ")              = ", "  Minimum Gap H0 (" + u + ")            = ",
      "  Roll Radius R1 (" + u + ")            = ", "  Coater Rod Radius R2 (" + u + ")      = ",
      "  Base Film Speed Uf (" + u + "/s)      = ", "  Viscosity " + kMu + "(Pa.s)             = ",
  };
  std::string text = eol + "[OPERATING CONDITION]" + eol;
  for (std::size_t i = 0; i < 6; ++i) text += labels[i] + number(conditions[i]) + eol;
  text += eol + "[SIMULATION RESULTS]" + eol;
  if (mm) {
    // The headings are spelled out instead of taken from WriteResultHeader, so a change of layout
    // in the writer cannot slip into the reader's expectations unnoticed.
    text +=
        "   X      P       P/Pmax   dP/dx      H      V0    V1    V2    V3    V4    V5    V6"
        "    V7    V8    V9   V10" +
        eol;
    text += "  (mm)   (Pa)      (-)    (Pa/mm)    (mm)   <" + std::string(28, '-') + "(mm/s)" +
            std::string(28, '-') + "> " + eol;
    text += number(
                " 12.34  1.23E+03  0.037 -2.50E+03    0.13    4.0   4.5   4.8   4.9   4.7"
                "   4.3   3.7   2.8   1.7   0.4   0.0 ") +
            eol;
    text += eol + "Flow Rate Q (mm3/s.mm)                =  " + number("0.266") + eol;
    text += "Coating Thickness of Product Hp (mm)  =  " + number("0.0666") + eol;
    text += "Coating Thickness Ratio Hp/H0         =  " + number("0.666") + eol;
    // Position and pressure share one call: the text between them has no full stop, so just the
    // two numbers change.
    text += "Maximum Pressure Pmax (Pa)            =  " + number("3.35E+04  (at x =  38.5") +
            " mm)" + eol;
  } else {
    text +=
        "   X       P     P/Pmax   dP/dx      H      V0    V1    V2    V3    V4    V5    V6"
        "    V7    V8    V9   V10" +
        eol;
    text += "  (cm)    (Pa)    (-)    (Pa/cm)    (cm)  <" + std::string(29, '-') + "(cm/s)" +
            std::string(28, '-') + "> " + eol;
    // The same grid point as in the mm branch, but the gradient goes the other way: per cm it is
    // ten times the value per mm, -2.50E+04 against -2.50E+03.
    text += number(
                " 1.234  1.23E+03  0.037 -2.50E+04  0.013   0.40  0.45  0.48  0.49  0.47"
                "  0.43  0.37  0.28  0.17  0.04  0.00 ") +
            eol;
    text += eol + "Flow Rate Q (cm3/s.cm)                =  " + number("0.00266") + eol;
    text += "Coating Thickness of Product Hp (cm)  =  " + number("0.00666") + eol;
    text += "Coating Thickness Ratio Hp/H0         =  " + number("0.666") + eol;
    text += "Maximum Pressure Pmax (Pa)            =  " + number("3.35E+04  (at x =  3.85") +
            " cm)" + eol;
  }
  return text;
}

// GoogleTest's fatal checks need a function returning void, so a parse error is recorded as a
// failure and empty data is returned. The caller goes on running; it has to check the table's size
// and the summary before it reaches into them.
ResultFileData Parsed(const std::string& bytes) {
  auto parsed = ParseResultFile(bytes);
  if (const auto* error = std::get_if<ReadError>(&parsed)) {
    ADD_FAILURE() << error->Message();
    return {};
  }
  return std::get<ResultFileData>(parsed);
}

TEST(ResultReaderTest, ReadsHandWrittenFilesInEitherUnitSeparatorAndLineEnd) {
  for (const bool mm : {true, false}) {
    for (const char sep : {'.', ','}) {
      // With two units and two separators this makes eight files, which must all give the same
      // run.
      for (const std::string eol : {"\r\n", "\n"}) {
        SCOPED_TRACE(std::string(mm ? "mm " : "cm ") + sep + (eol.size() == 2 ? " CRLF" : " LF"));
        const ResultFileData data = Parsed(HandWrittenFile(mm, sep, eol));
        EXPECT_EQ(data.unitMm, mm);
        EXPECT_EQ(data.decimalSeparator, sep);
        const double f = mm ? 10.0 : 1.0;  // the printed values are the cm values times f
        const std::array<double, 6> conditions = {4.0 * f, 0.01 * f, 10.0 * f,
                                                  5.0 * f, 0.4 * f,  50.0};
        // The expected values are products, and 0.01 * 10 need not be the very double that "0.100"
        // reads as, hence the comparison with a tolerance of a few last places.
        for (std::size_t i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(data.conditions[i], conditions[i]);
        ASSERT_EQ(data.table.size(), 1u);
        const ResultTableRow& row = data.table[0];
        EXPECT_DOUBLE_EQ(row.X, 1.234 * f);
        EXPECT_EQ(row.P, 1230.0);
        EXPECT_EQ(row.PRatio, 0.037);
        // The data still has the file's unit at this point: -2500 per mm or -25000 per cm.
        EXPECT_EQ(row.DPdx, mm ? -2500.0 : -25000.0);
        EXPECT_DOUBLE_EQ(row.H, mm ? 0.13 : 0.013);
        const std::array<double, 11> v = {0.4,  0.45, 0.48, 0.49, 0.47, 0.43,
                                          0.37, 0.28, 0.17, 0.04, 0.0};
        for (std::size_t j = 0; j < 11; ++j) EXPECT_DOUBLE_EQ(row.V[j], v[j] * f) << j;
        ASSERT_TRUE(data.summary.has_value());
        EXPECT_DOUBLE_EQ(data.summary->Q, mm ? 0.266 : 0.00266);
        EXPECT_DOUBLE_EQ(data.summary->Hp, mm ? 0.0666 : 0.00666);
        EXPECT_EQ(data.summary->HpRatio, 0.666);
        EXPECT_EQ(data.summary->Pmax, 33500.0);
        EXPECT_DOUBLE_EQ(data.summary->XPmax, mm ? 38.5 : 3.85);

        // Back in internal units the two files describe the same run.
        const solver::CalculationState s = StateFromResultFile(data);
        // N is the last index, so one table line gives 0.
        EXPECT_EQ(s.N, 0);
        EXPECT_DOUBLE_EQ(s.L, 4.0);
        EXPECT_DOUBLE_EQ(s.X[0], 1.234);
        // Each quantity has its own factor on the way from mm: the gradient is multiplied by 10,
        // -2500 to -25000, lengths and speeds are divided by 10, 12.34 to 1.234, and the flow rate
        // is divided by 100, 0.266 to 0.00266.
        EXPECT_DOUBLE_EQ(s.DPdx[0], -25000.0);
        EXPECT_DOUBLE_EQ(s.V[0][1], 0.45);
        EXPECT_DOUBLE_EQ(s.results.Q, 0.00266);
        EXPECT_DOUBLE_EQ(s.results.XPmax, 3.85);
      }
    }
  }
}

TEST(ResultReaderTest, AcceptsTheViscosityLabelReEncodedAsUtf8) {
  std::string bytes = HandWrittenFile(true, '.', "\r\n");
  // Two bytes replace two bytes, so the label keeps its length and the '=' its place.
  bytes.replace(bytes.find(kMu), 2, "\xCE\xBC");
  EXPECT_EQ(Parsed(bytes).conditions[5], 50.0);
}

run::WindowInputs Inputs(bool mm, char sep, const std::string& file) {
  // The start-up inputs serve the mm case unchanged. The cm case replaces unit and fields
  // together, since 40.0 left in a cm field would describe a bead ten times as wide.
  run::WindowInputs inputs = run::StartUpInputs(sep);
  if (!mm) {
    inputs.unit = solver::Unit::kCm;
    inputs.fields = {"4.0", "0.01", "10.0", "5.0", "0.4", "50.0"};
    // The fields above are written with full stops, but the run reads them with the separator it
    // is given. The loop needs a reference, or it would change copies.
    for (auto& f : inputs.fields) std::replace(f.begin(), f.end(), '.', sep);
  }
  inputs.saveFileName = file;
  return inputs;
}

// Every file a run writes reads back to the values it printed: written again from what was
// read, it comes out byte for byte the same.
TEST(ResultReaderTest, RunFilesReadBackToWhatTheyPrinted) {
  const test::TempDir dir;
  for (const bool mm : {true, false}) {
    for (const char sep : {'.', ','}) {
      SCOPED_TRACE(std::string(mm ? "mm " : "cm ") + sep);
      solver::CalculationState run;
      test::RecordingNotifier platform;
      const auto result =
          run::RunCalculation(run, Inputs(mm, sep, dir.File("run.txt")), sep, platform);
      ASSERT_EQ(result.outcome, run::RunOutcome::kComplete);
      const std::string bytes = test::ReadBytes(dir.File("run.txt"));
      const ResultFileData data = Parsed(bytes);
      // Grid points 0 to 4000.
      ASSERT_EQ(data.table.size(), 4001u);
      EXPECT_EQ(data.table.back().P, 0.0);
      ASSERT_TRUE(data.summary.has_value());
      EXPECT_EQ(data.summary->HpRatio, 0.666);
      EXPECT_EQ(data.summary->Pmax, 33500.0);
      EXPECT_DOUBLE_EQ(data.summary->XPmax, mm ? 38.5 : 3.85);

      solver::CalculationState again = StateFromResultFile(data);
      // A second name, as writing the conditions starts a file afresh. The three stages then have
      // to run in this order, because the heading and the table are added to what is there.
      again.FileName = dir.File("again.txt");
      ASSERT_EQ(WriteOperatingCondition(again, sep), StageResult::kWritten);
      ASSERT_EQ(WriteResultHeader(again), StageResult::kWritten);
      ASSERT_EQ(WriteResultTable(again, sep), StageResult::kWritten);
      // Equal bytes show that rounding and unit conversion undo each other: 38.5 mm is read,
      // becomes 3.85 cm and prints as 38.5 again. A plain comparison inside EXPECT_TRUE keeps two
      // texts of over 4000 lines out of the failure message.
      EXPECT_TRUE(test::ReadBytes(again.FileName) == bytes);
    }
  }
}

TEST(ResultReaderTest, FileOfAFailedRunHasConditionsAndHeadingOnly) {
  const test::TempDir dir;
  run::WindowInputs inputs = Inputs(true, '.', dir.File("failed.txt"));
  inputs.fields[0] = "60.0";  // wider than the 50 mm rod
  solver::CalculationState run;
  test::RecordingNotifier platform;
  // The run gives up in the calculation, after conditions and heading have been written and before
  // the table.
  ASSERT_EQ(run::RunCalculation(run, inputs, '.', platform).outcome,
            run::RunOutcome::kFloatingPointError);
  const ResultFileData data = Parsed(test::ReadBytes(dir.File("failed.txt")));
  EXPECT_EQ(data.conditions[0], 60.0);
  // A file that ends right after the heading is accepted as one without results; it is not treated
  // as a damaged file.
  EXPECT_TRUE(data.table.empty());
  EXPECT_FALSE(data.summary.has_value());
  // The last index of an empty grid, one below the 0 of a single point.
  EXPECT_EQ(StateFromResultFile(data).N, -1);
}

TEST(ResultReaderTest, RefusesDamagedFilesNamingLineAndExpectation) {
  const std::string good = HandWrittenFile(true, '.', "\r\n");
  // Changes the first match, so patterns carry enough context to hit the intended line: "= 4.0"
  // with its line end picks the film speed. A pattern that is not found makes replace throw, so no
  // case can pass on an unchanged file by mistake.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  const auto cut = [&](const std::string& before) { return good.substr(0, good.find(before)); };
  // The line counts from 1, and the expected text is just a part of the message.
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t line;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"empty file", "", 1, "more lines"},
      {"text before the title", "x" + good, 1, "an empty line"},
      {"no condition title", replaced("[OPERATING", "[OPERATIN"), 2, "[OPERATING CONDITION]"},
      {"cm label in a mm file", replaced("Roll Radius R1 (mm)", "Roll Radius R1 (cm)"), 5,
       "Roll Radius R1 (mm)"},
      {"letter in a condition", replaced("= 40.0", "= 4O.0"), 3, "and a number"},
      {"condition without number", replaced("= 4.0\r\n", "= \r\n"), 7, "and a number"},
      {"viscosity label without mu", replaced(kMu, "u "), 8, "Viscosity \xCE\xBC(Pa.s)"},
      {"cm heading in a mm file", replaced("(mm)   (Pa)", "(cm)   (Pa)"), 12,
       "column heading of a file in mm"},
      {"cut inside the heading", cut("   X      P"), 11, "more lines"},
      {"comma in a table of full stops", replaced("0.037", "0,037"), 13, "16 numbers"},
      {"a table line one number short", replaced("   0.4   0.0 ", "   0.4 "), 13, "16 numbers"},
      {"a table line one number long", replaced("   0.0 \r\n", "   0.0   0.0 \r\n"), 13,
       "16 numbers"},
      {"exponent without digits", replaced("1.23E+03", "1.23E+"), 13, "16 numbers"},
      {"an infinity in the table", replaced("1.23E+03", "INF"), 13, "a finite number, not INF"},
      {"a gradient per mm beyond a run's range", replaced("-2.50E+03", "-1.50E+308"), 13,
       "a dP/dx a run can hold, not -1.50E+308"},
      {"no empty line before the summary", replaced("0.0 \r\n\r\n", "0.0 \r\n"), 14, "16 numbers"},
      {"cut after the table", cut("Flow Rate"), 15, "more lines"},
      {"summary label changed", replaced("Hp/H0 ", "Hp/HO "), 17, "Hp/H0"},
      {"position without unit", replaced(" 38.5 mm)", " 38.5"), 18, "\" mm)\""},
      {"position in cm in a mm file", replaced(" 38.5 mm)", " 38.5 cm)"), 18, "\" mm)\""},
      {"a line after the summary", good + "\r\n", 19, "the end of the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = ParseResultFile(c.bytes);
    const auto* error = std::get_if<ReadError>(&parsed);
    // Fatal, because the pointer is null when a damaged file was accepted and the lines below
    // dereference it.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, c.line);
    EXPECT_NE(error->Message().find(c.expected), std::string::npos) << error->Message();
    // Searching backwards from position 0 can match at the start alone, so this tests the
    // beginning of the message.
    EXPECT_EQ(error->Message().rfind("line " + std::to_string(c.line) + ": expected ", 0), 0u);
  }
}

// The reason alone: every front-end puts the file's name before it, once.
TEST(ResultReaderTest, FilesThatCannotBeReadGiveTheReasonWithoutTheName) {
  const test::TempDir dir;
  struct Case {
    std::string path;
    std::string message;
  };
  // The first two reasons are the system's own texts. /dev/null can be opened and would read as an
  // empty file, so its message shows that the kind of file is checked before any parsing.
  const Case cases[] = {
      {"/nonexistent-folder/result.txt", "cannot read: No such file or directory"},
      {dir.Path().string(), "cannot read: Is a directory"},
      {"/dev/null", "cannot read: not a regular file (a pipe, device or socket)"},
  };
  for (const Case& c : cases) {
    const auto read = ReadResultFile(c.path);
    const auto* error = std::get_if<ReadError>(&read);
    ASSERT_NE(error, nullptr) << c.path;
    // Compared in full, so a path or a line number added to the message would fail here.
    EXPECT_EQ(error->Message(), c.message);
  }
}

}  // namespace
}  // namespace orvane::report
