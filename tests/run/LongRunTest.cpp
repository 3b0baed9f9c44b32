#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/RunSequence.h"
#include "solver/GridConstants.h"
#include "tests/support/TestSupport.h"

namespace orvane::run {
namespace {

// With Mu*U > 0 but a negative minimum gap, the gaps change sign along the bead and the end
// pressure keeps one sign however far the gradient steps, so only the pass limit ends the run.
TEST(LongRunTest, SteppingThatNeverChangesSignIsBoundedThroughTheRun) {
  const test::TempDir dir;
  test::RecordingNotifier platform;
  solver::CalculationState state;
  WindowInputs inputs{
      solver::Unit::kCm, {"0.2", "-0.001", "10", "5", "0.4", "50"}, dir.File("r.txt")};

  const RunResult run = RunCalculation(state, inputs, '.', platform);
  EXPECT_EQ(run.outcome, RunOutcome::kSolverError);
  EXPECT_EQ(platform.events, (std::vector<std::string>{"error: " + run.message}));
  EXPECT_NE(run.message.find("10000 passes"), std::string::npos);
  EXPECT_GT(state.Passes, solver::kMaxSteppingPasses);
  EXPECT_EQ(test::SplitCrLfLines(test::ReadBytes(inputs.saveFileName)).size(), 12u);

  platform.events.clear();
  inputs.fields[1] = "0.001";
  EXPECT_EQ(RunCalculation(state, inputs, '.', platform).outcome, RunOutcome::kComplete);
  EXPECT_EQ(test::SplitCrLfLines(test::ReadBytes(inputs.saveFileName)).size(), 200u + 18u);
}

}  // namespace
}  // namespace orvane::run
