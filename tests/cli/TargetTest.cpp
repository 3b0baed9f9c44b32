#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/NumberText.h"
#include "run/RunSequence.h"
#include "solver/CalculationState.h"
#include "study/TargetSearch.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

// The value after "= " on a line of the target's report.
double Reported(const std::string& line, const std::string& label) {
  EXPECT_EQ(line.substr(0, label.size() + 3), label + " = ") << line;
  return ReadBack(line.substr(label.size() + 3));
}

TEST(TargetTest, FindsAgainTheGapOfAKnownRun) {
  struct Case {
    std::string unit;
    std::string gap;
    double gapValue;
    double hpScale;  // cm to the unit
  };
  for (const Case& c : {Case{"cm", "0.01", 0.01, 1.0}, Case{"mm", "0.25", 0.25, 10.0}}) {
    const orvane::test::TempDir dir;
    run::WindowInputs inputs = orvane::test::StartUpWith(
        {{"H0", c.gap}}, c.unit == "mm" ? solver::Unit::kMm : solver::Unit::kCm);
    inputs.saveFileName = dir.File("r.txt");
    solver::CalculationState state;
    orvane::test::RecordingNotifier platform;
    run::RunCalculation(state, inputs, '.', platform);

    const std::string wanted = report::ExactText(state.results.Hp * c.hpScale);
    // The other inputs are the command's defaults, which are the window's start-up ones.
    const Outcome o = RunTarget({"--decimal-separator", ".", "--unit", c.unit, "--hp", wanted});
    ASSERT_EQ(o.status, 0) << c.unit << ": " << o.err;
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 3u) << o.out;
    const double gap = Reported(lines[0], "H0 (" + c.unit + ")");
    EXPECT_LE(std::fabs(gap - c.gapValue), 1e-9 * c.gapValue) << c.unit << " " << lines[0];
    EXPECT_GE(Reported(lines[1], "Hp (" + c.unit + ")"), ReadBack(wanted) * (1 - 1e-15));
    EXPECT_EQ(lines[2].substr(0, 7), "runs = ");
  }
}

TEST(TargetTest, AThicknessOutsideTheRangeIsAClearError) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{"--hp", "1"}, "cannot be reached: Hp = "},
      {{"--hp", "0.05", "--H0-from", "0.5"}, "is exceeded already: Hp = "},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--decimal-separator", ".", "--H0-to", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = RunTarget(args);
    EXPECT_EQ(o.status, 6) << c.says;
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
  }
}

// A staircase with treads of 0.001 and an Hp of 0.5 on a whole tread: the smallest gap of
// the tread is the answer, not any gap that happens to hit 0.5.
study::Evaluation Staircase(double gap) {
  return {std::floor(gap * 1000.0) / 1000.0, ""};
}

TEST(TargetSearchTest, EndsWithinTheToleranceAtTheSmallestGapReachingTheWantedHp) {
  struct Case {
    study::HpAtGap hpAt;
    double wanted;
    study::SearchEnd end;
    double gap;
  };
  const study::HpAtGap linear = [](double gap) {
    return study::Evaluation{0.6 * gap + 0.01 * gap * gap, ""};
  };
  const study::HpAtGap failing = [](double gap) {
    return gap > 3.0 && gap < 7.0 ? study::Evaluation{std::nullopt, "boom"}
                                  : study::Evaluation{gap, ""};
  };
  const std::vector<Case> cases = {
      {linear, 0.61, study::SearchEnd::kFound, 1.0},
      {Staircase, 0.5, study::SearchEnd::kFound, 0.5},
      {linear, 100.0, study::SearchEnd::kThinnerAtLargestGap, 10.0},
      {linear, 1e-6, study::SearchEnd::kThickerAtSmallestGap, 0.001},
      {failing, 5.0, study::SearchEnd::kRunFailed, -1.0},
  };
  study::SearchLimits limits;
  limits.from = 0.001;
  limits.to = 10.0;
  for (const auto& c : cases) {
    const study::SearchResult r = study::SearchMinimumGap(c.hpAt, c.wanted, limits);
    EXPECT_EQ(r.end, c.end) << c.wanted;
    if (c.gap > 0) {
      EXPECT_LE(std::fabs(r.gap - c.gap), 1e-9 * c.gap) << c.wanted;
    }
    if (c.end == study::SearchEnd::kFound) {
      EXPECT_GE(r.hp, c.wanted);
      EXPECT_LT(c.hpAt(r.gap * (1.0 - 2e-9)).hp.value(), c.wanted);
      EXPECT_LT(r.runs, 80);
    }
    if (c.end == study::SearchEnd::kRunFailed) {
      EXPECT_EQ(r.error, "boom");
    }
  }
}

}  // namespace
}  // namespace orvane::cli::test
