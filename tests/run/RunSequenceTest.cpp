#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "run/RunCase.h"
#include "run/RunSequence.h"
#include "tests/support/TestSupport.h"

namespace orvane::run {
namespace {

using solver::CalculationState;
using Events = std::vector<std::string>;

class RunSequenceTest : public ::testing::Test {
 protected:
  RunResult Run(const WindowInputs& inputs, char separator = '.') {
    platform_.events.clear();
    return RunCalculation(state_, inputs, separator, platform_);
  }
  WindowInputs StartUp(const std::string& name = "result.txt") {
    WindowInputs inputs = StartUpInputs();
    inputs.saveFileName = dir_.File(name);
    return inputs;
  }
  std::size_t LineCount(const std::string& name) {
    return test::SplitCrLfLines(test::ReadBytes(dir_.File(name))).size();
  }

  test::TempDir dir_;
  test::RecordingNotifier platform_;
  CalculationState state_;
};

TEST_F(RunSequenceTest, StartUpRunCompletesInEitherUnit) {
  const RunResult mm = Run(StartUp());
  EXPECT_EQ(mm.outcome, RunOutcome::kComplete);
  EXPECT_EQ(platform_.events, (Events{"completion", "refresh"}));
  EXPECT_EQ(LineCount("result.txt"), 4018u);
  const double expected[] = {4.0, 0.01, 10.0, 5.0, 0.4, 50.0};
  const double stored[] = {state_.L, state_.H0, state_.R1, state_.R2, state_.U, state_.Mu};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(stored[i], expected[i]) << i;
  const double q = state_.results.Q;

  WindowInputs cm = StartUp("cm.txt");
  cm.unit = solver::Unit::kCm;
  cm.fields = {"4", "0.01", "10", "5", "0.4", "50.0"};
  EXPECT_EQ(Run(cm).outcome, RunOutcome::kComplete);
  EXPECT_FALSE(state_.UnitMm);
  EXPECT_EQ(state_.results.Q, q);
  EXPECT_NE(test::ReadBytes(dir_.File("cm.txt")).find("Bead Width L (cm)"), std::string::npos);
}

// The window's state lives from run to run: a narrower bead leaves the grid entries beyond its
// own N as the wider one left them, while a case run on its own starts from nothing.
TEST_F(RunSequenceTest, WindowStateKeepsGridEntriesBeyondTheNewGrid) {
  WindowInputs wide = test::StartUpWith({{"L", "60"}, {"R2", "100"}});
  wide.saveFileName = dir_.File("wide.txt");
  ASSERT_EQ(Run(wide).outcome, RunOutcome::kComplete);
  ASSERT_EQ(state_.N, 6000);
  const double x = state_.X[5000];
  const double p = state_.P[5000];
  ASSERT_GT(p, 0.0);

  ASSERT_EQ(Run(StartUp("narrow.txt")).outcome, RunOutcome::kComplete);
  EXPECT_EQ(state_.N, 4000);
  EXPECT_EQ(state_.X[5000], x);
  EXPECT_EQ(state_.P[5000], p);

  const CaseRun fresh = RunCase({StartUp("fresh.txt"), '.'});
  ASSERT_TRUE(fresh.Finished());
  EXPECT_EQ(fresh.state.X.size(), 4001u);
  EXPECT_EQ(test::ReadBytes(dir_.File("fresh.txt")), test::ReadBytes(dir_.File("narrow.txt")));
}

TEST_F(RunSequenceTest, FieldThatIsNotANumberStopsBeforeTheFile) {
  ASSERT_EQ(Run(StartUp("first.txt")).outcome, RunOutcome::kComplete);
  WindowInputs inputs = StartUp("second.txt");
  inputs.fields[5] = "";
  inputs.fields[0] = "30";
  const RunResult run = Run(inputs);
  EXPECT_EQ(run.outcome, RunOutcome::kInputNotProper);
  EXPECT_EQ(platform_.events, (Events{"message: Input data is not proper, try again!"}));
  EXPECT_FALSE(state_.InputOk);
  EXPECT_EQ(state_.L, 3.0);    // read before the failing field
  EXPECT_EQ(state_.Mu, 50.0);  // the failing field keeps its old value
  EXPECT_EQ(state_.FileName, dir_.File("first.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir_.File("second.txt")));
}

TEST_F(RunSequenceTest, InputReadingRejectsWhatADoubleCannotHold) {
  struct Case {
    const char* text;
    bool ok;
    double stored;
  };
  const Case cases[] = {{"1e400", false, 0.0}, {"1e-400", true, 0.0}, {"1e309", true, 1e308}};
  for (const auto& c : cases) {
    CalculationState s;
    s.UnitMm = true;
    test::RecordingNotifier platform;
    ReadInputData(s, {c.text, "1", "1", "1", "1", "1"}, '.', platform);
    EXPECT_EQ(s.InputOk, c.ok) << c.text;
    EXPECT_EQ(s.L, c.stored) << c.text;
  }
}

TEST_F(RunSequenceTest, RefusedInputsNeverTouchTheFile) {
  test::WriteBytes(dir_.File("keep.txt"), "earlier");
  for (const auto& [field, text] :
       std::vector<std::pair<int, std::string>>{{0, "-1"}, {0, "1000.01"}, {4, "-4.0"}}) {
    WindowInputs inputs = StartUp("keep.txt");
    inputs.fields[static_cast<std::size_t>(field)] = text;
    const RunResult run = Run(inputs);
    EXPECT_EQ(run.outcome, RunOutcome::kInputRefused) << text;
    ASSERT_EQ(platform_.events.size(), 1u);
    EXPECT_EQ(platform_.events[0], "message: " + run.message);
    EXPECT_EQ(test::ReadBytes(dir_.File("keep.txt")), "earlier");
  }
}

TEST_F(RunSequenceTest, StopPointsLeaveTheFileAsTheyShould) {
  WindowInputs noFolder = StartUp("missing/result.txt");
  EXPECT_EQ(Run(noFolder).outcome, RunOutcome::kFileNotOpened);
  EXPECT_EQ(platform_.events, (Events{"message: File can not open!"}));
  EXPECT_FALSE(state_.FileOk);
}

TEST_F(RunSequenceTest, SolverFaultsLeaveTheConditionsAndHeadingOnly) {
  struct Case {
    std::size_t field;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {1, "0", "Floating point division by zero"},       // H0 = 0
      {4, "0", "Invalid floating point operation"},      // U = 0
      {5, "0", "Invalid floating point operation"},      // Mu = 0
      {0, "50.01", "Invalid floating point operation"},  // a step wider than the rod
      {0, "0.004", "Invalid floating point operation"},  // one grid point: no positive pressure
  };
  for (const auto& c : cases) {
    WindowInputs inputs = StartUp();
    inputs.fields[c.field] = c.text;
    EXPECT_EQ(Run(inputs).outcome, RunOutcome::kFloatingPointError) << c.text;
    EXPECT_EQ(platform_.events, (Events{std::string("error: ") + c.error})) << c.text;
    EXPECT_EQ(LineCount("result.txt"), 12u) << c.text;
  }
  WindowInputs rodOf41mm = StartUp();
  rodOf41mm.fields[0] = "41";
  rodOf41mm.fields[3] = "41";
  EXPECT_EQ(Run(rodOf41mm).outcome, RunOutcome::kFloatingPointError);
  rodOf41mm.fields[0] = rodOf41mm.fields[3] = "50";
  EXPECT_EQ(Run(rodOf41mm).outcome, RunOutcome::kComplete);
}

TEST_F(RunSequenceTest, FullDiskEndsTheRunAndALaterRunWritesAgain) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  WindowInputs full = StartUpInputs();
  full.saveFileName = "/dev/full";
  const RunResult run = Run(full);
  EXPECT_EQ(run.outcome, RunOutcome::kInOutError);
  ASSERT_EQ(platform_.events.size(), 1u);
  EXPECT_EQ(platform_.events[0].rfind("error: Input/output error", 0), 0u);
  EXPECT_EQ(Run(StartUp()).outcome, RunOutcome::kComplete);
}

// A run that keeps no file leaves every value a written run leaves, takes the same road through
// the run (completion, errors and all) and touches no file.
TEST(RunWithoutFileTest, LeavesTheStateAndOutcomeOfAWrittenRunAndNoFile) {
  struct Case {
    const char* name;
    WindowInputs inputs;
  };
  using test::StartUpWith;
  const Case cases[] = {
      {"start-up, mm", StartUpWith()},
      {"start-up, cm", StartUpWith({}, solver::Unit::kCm)},
      {"60 mm bead", StartUpWith({{"L", "60"}, {"R2", "100"}})},
      {"bead wider than the rod", StartUpWith({{"L", "60"}})},
      {"no grid cell", StartUpWith({{"L", "0.001"}})},
      {"not a number", StartUpWith({{"H0", "x"}})},
  };
  const auto bits = [](const CalculationState& s) {
    std::vector<double> v = {s.results.Q,    s.results.Hp,    s.results.HpRatio,
                             s.results.Pmax, s.results.XPmax, s.GStep,
                             s.Hcur};
    for (std::int32_t i = 0; i <= s.N && s.InputOk; ++i) {
      const auto u = static_cast<std::size_t>(i);
      v.insert(v.end(), {s.X[u], s.H[u], s.P[i], s.DPdx[u], s.PRatio[u]});
      v.insert(v.end(), s.V[u].begin(), s.V[u].end());
    }
    return v;
  };
  const test::TempDir dir;
  for (const Case& c : cases) {
    const WindowInputs written{c.inputs.unit, c.inputs.fields, dir.File("written.txt")};
    const WindowInputs skipped{c.inputs.unit, c.inputs.fields, dir.File("skipped.txt")};
    CalculationState a;
    CalculationState b;
    test::RecordingNotifier pa;
    test::RecordingNotifier pb;
    const RunResult ra = RunCalculation(a, written, '.', pa);
    const RunResult rb = RunCalculation(b, skipped, '.', pb, ResultFileUse::kSkip);
    EXPECT_EQ(rb.outcome, ra.outcome) << c.name;
    EXPECT_EQ(rb.message, ra.message) << c.name;
    EXPECT_EQ(pb.events, pa.events) << c.name;
    EXPECT_EQ(b.N, a.N) << c.name;
    EXPECT_EQ(b.Passes, a.Passes) << c.name;
    EXPECT_EQ(b.FileOk, a.FileOk) << c.name;
    const auto va = bits(a);
    const auto vb = bits(b);
    ASSERT_EQ(vb.size(), va.size()) << c.name;
    EXPECT_EQ(std::memcmp(vb.data(), va.data(), va.size() * sizeof(double)), 0) << c.name;
    EXPECT_FALSE(std::filesystem::exists(skipped.saveFileName)) << c.name;
  }
}

}  // namespace
}  // namespace orvane::run
