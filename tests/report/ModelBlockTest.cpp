#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "report/ResultReader.h"
#include "run/RunCase.h"
#include "tests/support/TestSupport.h"

namespace orvane::report {
namespace {

// The block a run with options writes between the conditions and the results: the options
// given, each "=" in column 33 as the conditions have it, the lengths in the file's unit.
TEST(ModelBlockTest, ARunWithOptionsNamesThemAfterTheConditionsAndReadsBack) {
  struct Case {
    bool mm;
    char sep;
    std::string block;
  };
  const std::vector<Case> cases = {
      {true, '.',
       "\r\n[MODEL OPTIONS]\r\n"
       "  Flow Index n                   = 0.35\r\n"
       "  Surface Tension (mN/m)         = 72.8\r\n"
       "  Cover Modulus E (MPa)          = 2.5\r\n"
       "  Cover Thickness t (mm)         = 12.7\r\n"
       "\r\n[SIMULATION RESULTS]\r\n"},
      {false, ',',
       "\r\n[MODEL OPTIONS]\r\n"
       "  Flow Index n                   = 0,35\r\n"
       "  Surface Tension (mN/m)         = 72,8\r\n"
       "  Cover Modulus E (MPa)          = 2,5\r\n"
       "  Cover Thickness t (cm)         = 1,27\r\n"
       "\r\n[SIMULATION RESULTS]\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mm ? "mm" : "cm");
    const test::TempDir dir;
    run::RunRequest request{run::StartUpInputs(c.sep), c.sep};
    if (!c.mm) {
      request.inputs.unit = solver::Unit::kCm;
      request.inputs.fields = {"4", "0,01", "10", "5", "0,4", "50"};
    }
    request.inputs.saveFileName = dir.File("options.txt");
    request.model.flowIndex = 0.35;
    request.model.surfaceTension = 72.8;
    request.model.coverModulus = 2.5;
    request.model.coverThickness = 1.27;  // cm
    const run::CaseRun run = run::RunCase(request);
    ASSERT_TRUE(run.Finished()) << run.result.message;
    const std::string bytes = test::ReadBytes(request.inputs.saveFileName);
    const auto viscosityLine = bytes.find("(Pa.s)");
    ASSERT_NE(viscosityLine, std::string::npos);
    const auto afterConditions = bytes.find("\r\n", viscosityLine) + 2;
    EXPECT_EQ(bytes.substr(afterConditions, c.block.size()), c.block);

    const auto parsed = ParseResultFile(bytes);
    ASSERT_TRUE(std::holds_alternative<ResultFileData>(parsed));
    const ResultFileData& data = std::get<ResultFileData>(parsed);
    EXPECT_EQ(data.model.flowIndex, 0.35);
    EXPECT_EQ(data.model.surfaceTension, 72.8);
    EXPECT_EQ(data.model.coverModulus, 2.5);
    EXPECT_EQ(data.model.coverThickness, c.mm ? 12.7 : 1.27);
    const solver::CalculationState state = StateFromResultFile(data);
    EXPECT_DOUBLE_EQ(*state.Model.coverThickness, 1.27);
    EXPECT_EQ(state.results.Pmax, data.summary->Pmax);
  }
}

// Only the options given are named; a legacy run writes no block and reads back with none.
TEST(ModelBlockTest, OnlyTheGivenOptionsAreNamedAndALegacyFileHasNone) {
  const test::TempDir dir;
  run::RunRequest request{run::StartUpInputs('.'), '.'};
  request.inputs.saveFileName = dir.File("sigma.txt");
  request.model.surfaceTension = 30.0;
  ASSERT_TRUE(run::RunCase(request).Finished());
  const std::string withSigma = test::ReadBytes(request.inputs.saveFileName);
  EXPECT_NE(withSigma.find("\r\n\r\n[MODEL OPTIONS]\r\n  Surface Tension (mN/m)         = 30\r\n"
                           "\r\n[SIMULATION RESULTS]"),
            std::string::npos);

  request.model = {};
  request.inputs.saveFileName = dir.File("legacy.txt");
  ASSERT_TRUE(run::RunCase(request).Finished());
  const std::string legacy = test::ReadBytes(request.inputs.saveFileName);
  EXPECT_EQ(legacy.find("MODEL"), std::string::npos);
  const auto parsed = ParseResultFile(legacy);
  ASSERT_TRUE(std::holds_alternative<ResultFileData>(parsed));
  EXPECT_FALSE(std::get<ResultFileData>(parsed).model.Active());
}

TEST(ModelBlockTest, RefusesADamagedBlockNamingTheLine) {
  const test::TempDir dir;
  run::RunRequest request{run::StartUpInputs('.'), '.'};
  request.inputs.saveFileName = dir.File("block.txt");
  request.model.flowIndex = 0.5;
  request.model.surfaceTension = 30.0;
  ASSERT_TRUE(run::RunCase(request).Finished());
  const std::string good = test::ReadBytes(request.inputs.saveFileName);
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  const std::string n = "  Flow Index n                   = 0.5\r\n";
  const std::string sigma = "  Surface Tension (mN/m)         = 30\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t line;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"unknown option", replaced("Flow Index n", "Flow Index m"), 11, "a model option"},
      {"options out of order", replaced(n + sigma, sigma + n), 12, "a model option"},
      {"an option twice", replaced(sigma, n), 12, "a model option"},
      {"no number", replaced("= 0.5", "= x"), 11, "\"  Flow Index n"},
      {"title alone", replaced(n + sigma, ""), 11, "a model option"},
      {"no empty line after the block", replaced(sigma + "\r\n", sigma), 13, "a model option"},
      // Values no run takes, though each is a number.
      {"n above the model's range", replaced("= 0.5", "= 5"), 11, "flow index n must lie"},
      {"n zero", replaced("= 0.5", "= 0"), 11, "flow index n must lie"},
      {"n negative", replaced("= 0.5", "= -0.5"), 11, "flow index n must lie"},
      {"sigma negative", replaced("= 30\r\n", "= -30\r\n"), 11, "surface tension"},
      {"a cover thickness without its modulus",
       replaced(sigma, sigma + "  Cover Thickness t (mm)         = 2\r\n"), 11, "needs both"},
      {"a cover modulus of zero",
       replaced(sigma, sigma + "  Cover Modulus E (MPa)          = 0\r\n" +
                           "  Cover Thickness t (mm)         = 2\r\n"),
       11, "modulus must be positive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = ParseResultFile(c.bytes);
    const auto* error = std::get_if<ReadError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, c.line);
    EXPECT_NE(error->Message().find(c.expected), std::string::npos) << error->Message();
  }
}

}  // namespace
}  // namespace orvane::report
