#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>

#include "run/RunSequence.h"
#include "study/SweepRequest.h"
#include "study/TargetRequest.h"
#include "study/VariedInput.h"

namespace orvane::study {
namespace {

// The error of a request as a front-end would word it with its field names left bare.
std::string Words(const std::optional<FieldError>& error) {
  return error ? error->field + "|" + error->message + "|" + error->other : "none";
}

VariedInput Varied(std::size_t field, const std::string& values) {
  auto read = ReadVariedInput(field, values, '.');
  EXPECT_TRUE(std::holds_alternative<VariedInput>(read)) << values;
  return std::get<VariedInput>(read);
}

TEST(SweepRequestTest, EachFaultNamesItsField) {
  const VariedInput gaps = Varied(1, "0.1,0.2");
  const VariedInput manyWidths = Varied(0, "1:1000:1");
  const VariedInput manySpeeds = Varied(4, "1:1001:1");
  struct Case {
    const char* name;
    SweepRequest request;
    const char* words;
  };
  const Case cases[] = {
      {"fine", {{}, {gaps}, false, 2, {}}, "none"},
      {"nothing varied", {{}, {}, false, 1, {}}, "varied| must be one or two|"},
      {"three varied", {{}, {gaps, gaps, gaps}, false, 1, {}}, "varied| must be one or two|"},
      {"twice", {{}, {gaps, gaps}, false, 1, {}}, "H0| is varied twice|"},
      {"too many",
       {{}, {manyWidths, manySpeeds}, false, 1, {}},
       "|too many cases (at most 1000000)|"},
      {"no threads", {{}, {gaps}, false, 0, {}}, "threads| must be a whole number from 1 to 256|"},
      {"shard beyond",
       {{}, {gaps}, false, 1, {4, 3, true}},
       "shard| must be K/N with 1 <= K <= N <= 1000000, such as 3/10|"},
  };
  for (const Case& c : cases) EXPECT_EQ(Words(CheckSweep(c.request)), c.words) << c.name;
}

TEST(SweepRequestTest, ValuesAreReadAsTypedOrRefusedWithTheInputsName) {
  const VariedInput range = Varied(4, "1:2:0.25");
  EXPECT_EQ(range.name, "U");
  EXPECT_EQ(range.texts, (std::vector<std::string>{"1", "1.25", "1.5", "1.75", "2"}));
  const auto comma = ReadVariedInput(0, "1,5;2,5", ',');
  ASSERT_TRUE(std::holds_alternative<VariedInput>(comma));
  EXPECT_EQ(std::get<VariedInput>(comma).values, (std::vector<double>{1.5, 2.5}));
  const auto bad = ReadVariedInput(5, "1:x:1", '.');
  ASSERT_TRUE(std::holds_alternative<FieldError>(bad));
  EXPECT_EQ(Words(std::get<FieldError>(bad)), "mu|: 'x' in the range is not a number|");
}

// A range by a factor: each value the one before times it, to the stop value; the expected
// values are powers worked out by hand.
TEST(SweepRequestTest, ARangeByAFactorMultipliesToTheStop) {
  struct Case {
    std::string range;
    char separator;
    std::vector<std::string> texts;
    std::vector<double> values;
  };
  const std::vector<Case> cases = {
      {"1:1000:*10", '.', {"1", "10", "100", "1000"}, {1, 10, 100, 1000}},
      {"0.5:8:*2", '.', {"0.5", "1", "2", "4", "8"}, {0.5, 1, 2, 4, 8}},
      {"1:0.01:*0.1", '.', {"1", "0.1", "0.01"}, {1, 0.1, 0.01}},
      {"2:20:*3", '.', {"2", "6", "18"}, {2, 6, 18}},
      {"0,5:2:*2", ',', {"0,5", "1", "2"}, {0.5, 1, 2}},
      {"3:3:*2", '.', {"3"}, {3}},
  };
  for (const Case& c : cases) {
    const auto read = ReadVariedInput(4, c.range, c.separator);
    ASSERT_TRUE(std::holds_alternative<VariedInput>(read)) << c.range;
    EXPECT_EQ(std::get<VariedInput>(read).texts, c.texts) << c.range;
    EXPECT_EQ(std::get<VariedInput>(read).values, c.values) << c.range;
  }
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"0:10:*2", "U: a range by a factor needs a start and stop above zero"},
      {"1:-10:*2", "U: a range by a factor needs a start and stop above zero"},
      {"1:10:*1", "U: the factor of a range must be above zero and not 1"},
      {"1:10:*-2", "U: the factor of a range must be above zero and not 1"},
      {"1:10:*x", "U: '*x' in the range is not a number"},
      {"10:1:*2", "U: the factor goes away from the stop value"},
      {"1:1e300:*1.0001", "U: too many values (at most 100000)"},
  };
  for (const auto& [range, message] : refused) {
    const auto read = ReadVariedInput(4, range, '.');
    ASSERT_TRUE(std::holds_alternative<FieldError>(read)) << range;
    const FieldError& error = std::get<FieldError>(read);
    EXPECT_EQ(error.field + error.message, message) << range;
  }
}

TEST(TargetRequestTest, EachFaultNamesItsField) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto request = [](double hp, double from, double to, double tolerance) {
    TargetRequest r;
    r.wantedHp = hp;
    r.limits = {from, to, tolerance, 200};
    return r;
  };
  struct Case {
    const char* name;
    TargetRequest request;
    const char* words;
  };
  const Case cases[] = {
      {"fine", request(0.006, 0.001, 10, 1e-9), "none"},
      {"hp unread", request(nan, 0.001, 10, 1e-9), "hp| must be a positive number|"},
      {"hp zero", request(0, 0.001, 10, 1e-9), "hp| must be a positive number|"},
      {"from negative", request(0.006, -1, 10, 1e-9), "from| must be a positive number|"},
      {"to infinite", request(0.006, 0.001, 1.0 / 0.0, 1e-9), "to| must be a positive number|"},
      {"tolerance one", request(0.006, 0.001, 10, 1),
       "tolerance| must be a number between 0 and 1, such as 1e-9|"},
      {"upside down", request(0.006, 10, 0.001, 1e-9), "from| must be smaller than |to"},
      {"converged with a power-law liquid",
       [&] {
         TargetRequest r = request(0.006, 0.001, 10, 1e-9);
         r.converged = true;
         r.base.model.flowIndex = 0.5;
         return r;
       }(),
       "converged| searches by the legacy model only: give no model option|"},
  };
  for (const Case& c : cases) EXPECT_EQ(Words(CheckTarget(c.request)), c.words) << c.name;
}

TEST(TargetRequestTest, DefaultsFollowTheUnit) {
  const SearchLimits mm = DefaultSearchLimits(solver::Unit::kMm);
  const SearchLimits cm = DefaultSearchLimits(solver::Unit::kCm);
  EXPECT_EQ(mm.from, 0.001);
  EXPECT_EQ(mm.to, 10.0);
  EXPECT_EQ(cm.from, 0.0001);
  EXPECT_EQ(cm.to, 1.0);
  EXPECT_EQ(mm.relativeTolerance, 1e-9);
  // A thickness typed in mm is held in cm as the window scales a typed length.
  EXPECT_EQ(WantedHpInCm(0.06L, solver::Unit::kMm), static_cast<double>(0.06L * 0.1L));
  EXPECT_EQ(WantedHpInCm(0.06L, solver::Unit::kCm), 0.06);
}

// The ranges the README gives for `target --adjust` without --from and --to, at the start-up
// case in each unit: the bead stays under 0.99 of the smaller radius and a radius over the bead
// by as much and a grid cell more, each bound rounded into its range to three digits.
TEST(TargetRequestTest, DocumentedDefaultRangesAtTheStartUpCase) {
  struct Case {
    const char* input;
    solver::Unit unit;
    double from;
    double to;
  };
  const Case cases[] = {
      {"L", solver::Unit::kMm, 0.1, 49.5},    {"H0", solver::Unit::kMm, 0.001, 10.0},
      {"R1", solver::Unit::kMm, 40.5, 10000}, {"R2", solver::Unit::kMm, 40.5, 10000},
      {"U", solver::Unit::kMm, 0.01, 10000},  {"mu", solver::Unit::kMm, 0.001, 10000},
      {"L", solver::Unit::kCm, 0.01, 4.95},   {"H0", solver::Unit::kCm, 0.0001, 1.0},
      {"R1", solver::Unit::kCm, 4.05, 1000},  {"R2", solver::Unit::kCm, 4.05, 1000},
      {"U", solver::Unit::kCm, 0.001, 1000},  {"mu", solver::Unit::kCm, 0.001, 10000},
  };
  for (const Case& c : cases) {
    run::RunRequest base;
    base.inputs = run::StartUpInputs('.');
    if (c.unit == solver::Unit::kCm) {
      base.inputs.unit = solver::Unit::kCm;
      base.inputs.fields = {"4", "0.01", "10", "5", "0.4", "50"};
    }
    const SearchLimits limits = DefaultLimits(base, *solver::InputIndex(c.input));
    const bool mm = c.unit == solver::Unit::kMm;
    EXPECT_DOUBLE_EQ(limits.from, c.from) << c.input << (mm ? " mm" : " cm");
    EXPECT_DOUBLE_EQ(limits.to, c.to) << c.input << (mm ? " mm" : " cm");
    EXPECT_EQ(limits.relativeTolerance, 1e-9) << c.input;
  }
}

}  // namespace
}  // namespace orvane::study
