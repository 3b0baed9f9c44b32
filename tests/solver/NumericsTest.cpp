#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solver/BeadRelations.h"
#include "solver/DeriveProfiles.h"
#include "solver/LubricationGradient.h"
#include "solver/RungeKuttaGill.h"
#include "solver/SolvePressure.h"
#include "tests/support/StartUpState.h"

namespace orvane::solver {
namespace {

using test::StartUpState;

TEST(GapHeightTest, NipGivesMinimumGapAndMeniscusGivesTheCircleGap) {
  EXPECT_EQ(GapHeight(4.0, 0.01, 10.0, 5.0, 4.0), 0.01);
  // 15.01 - 3 - sqrt(84)
  EXPECT_NEAR(GapHeight(4.0, 0.01, 10.0, 5.0, 0.0), 2.84484861008832, 1e-14);
}

TEST(RungeKuttaGillTest, OneStepCarriesTheElevenDigitConstants) {
  CalculationState s;
  s.Mu = 50.0;
  s.U = 0.4;
  s.results.Hp = 0.0;
  s.Hcur = 0.1;  // F = 12000
  double y[1] = {0.0};
  RungeKuttaGill(LubricationGradient(s), 1, y, 4.0, -0.001);
  EXPECT_EQ(y[0], -12.00000000004);
  EXPECT_NE(y[0], -12.0);
}

TEST(RungeKuttaGillTest, NoEquationsLeavesTheStateAlone) {
  CalculationState s;
  s.Mu = 50.0;
  s.U = 0.4;
  s.Hcur = 0.1;
  double y[2] = {3.5, -1.25};
  RungeKuttaGill(LubricationGradient(s), 0, y, 4.0, -0.001);
  EXPECT_EQ(y[0], 3.5);
  EXPECT_EQ(y[1], -1.25);
}

TEST(FlowRelationsTest, ZeroNipGradientIsPureCouetteFlow) {
  CalculationState s = StartUpState();
  SetFlowFromNipGradient(s, 0.0);
  EXPECT_EQ(s.results.Q, 0.002);
  EXPECT_EQ(s.results.Hp, 0.005);
  EXPECT_EQ(s.results.HpRatio, 0.5);
}

TEST(GridTest, LastIndexAndUpstreamRemainder) {
  struct Case {
    double l;
    std::int32_t n;
    double x0;
  };
  // X[0] = L - N * 0.001 in extended precision keeps the remainder of the extended grid step.
  const Case cases[] = {
      {4.0, 4000, std::ldexp(1.0, -62)},
      {5.0, 5000, 0.0},
  };
  for (const auto& c : cases) {
    CalculationState s = StartUpState();
    s.L = c.l;
    s.R2 = 10.0;
    SolvePressure(s);
    EXPECT_EQ(s.N, c.n) << c.l;
    EXPECT_EQ(s.X[0], c.x0) << c.l;
    EXPECT_EQ(s.X[static_cast<std::size_t>(s.N)], c.l);
  }
  CalculationState s = StartUpState();
  s.L = 4.1;
  s.R2 = 10.0;
  SolvePressure(s);
  EXPECT_LT(s.X[0], -3.5e-16);
  EXPECT_GT(s.X[0], -3.7e-16);
  EXPECT_EQ(GridLastIndex(0.0004), 0);
  EXPECT_EQ(GridLastIndex(4.0004), 4000);
  EXPECT_EQ(GridLastIndex(6.0), 6000);
  EXPECT_EQ(GridLastIndex(1e300), std::nullopt);
}

// The start-up case: 34 steps down by GStep, the sign change on the 35th pass, a secant update
// and convergence.
class StartUpRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = StartUpState();
    SolvePressure(state_, [this](const CalculationState& s) {
      gradients_.push_back(s.DPdx[static_cast<std::size_t>(s.N)]);
      endPressures_.push_back(s.P[0]);
    });
  }
  CalculationState state_;
  std::vector<double> gradients_;
  std::vector<double> endPressures_;
};

TEST_F(StartUpRunTest, ShootingFindsTheSignChangeOnThe35thPass) {
  EXPECT_EQ(state_.N, 4000);
  EXPECT_EQ(state_.GStep, 12000.0);
  ASSERT_GE(endPressures_.size(), 36u);
  EXPECT_NEAR(endPressures_[0], -6.069e4, 1e1);
  for (std::size_t pass = 0; pass < 34; ++pass) {
    EXPECT_EQ(gradients_[pass], -12000.0 * static_cast<double>(pass)) << pass;
    EXPECT_LT(endPressures_[pass], 0.0) << pass;
  }
  EXPECT_EQ(gradients_[34], -34 * 12000.0);
  EXPECT_NEAR(endPressures_[34], 1.552e3, 1.0);
  EXPECT_NEAR(gradients_[35], -3.9783e5, 1e1);
  EXPECT_LT(endPressures_.size(), 35u + 21u);
  EXPECT_TRUE(state_.Done);
  EXPECT_LE(state_.P[0], 0.0);
  EXPECT_GT(state_.P[1], 0.0);
  EXPECT_NEAR(state_.results.Q, 2.6630e-3, 1e-7);
  EXPECT_NEAR(state_.results.Hp, 6.6576e-3, 1e-7);
  EXPECT_NEAR(state_.results.HpRatio, 0.66576, 1e-5);
  EXPECT_EQ(state_.results.HpRatio,
            static_cast<double>(static_cast<long double>(state_.results.Hp) / 0.01));
}

TEST_F(StartUpRunTest, ProfilesFindTheMaximumAndTheBackflow) {
  const double lastG = gradients_.back();
  DeriveProfiles(state_);
  EXPECT_NEAR(state_.results.Pmax, 3.3492e4, 1.0);
  EXPECT_EQ(state_.results.Pmax, state_.P[3851]);
  EXPECT_EQ(state_.results.XPmax, 3.851);
  EXPECT_EQ(state_.PRatio[3851], 1.0);
  EXPECT_NEAR(state_.DPdx[4000], lastG, std::abs(lastG) * 1e-12);
  EXPECT_NEAR(state_.V[4000][5], 0.29946, 1e-5);
  EXPECT_NEAR(state_.V[0][4], -0.04665, 1e-5);
  for (std::size_t j = 4; j <= 9; ++j) EXPECT_LT(state_.V[0][j], 0.0) << j;
  for (std::size_t i = 0; i <= 4000; ++i) {
    ASSERT_EQ(state_.V[i][0], state_.U) << i;
    ASSERT_EQ(state_.V[i][10], 0.0) << i;
  }
}

TEST(SolvePressureTest, RepeatedRunsAreBitIdenticalAndKeepEntriesAboveN) {
  CalculationState first = StartUpState();
  SolvePressure(first);
  DeriveProfiles(first);
  const double beyond = first.P[3000];
  first.L = 2.0;
  SolvePressure(first);
  DeriveProfiles(first);
  EXPECT_EQ(first.N, 2000);
  EXPECT_EQ(first.P[3000], beyond);

  CalculationState again = StartUpState();
  SolvePressure(again);
  CalculationState once = StartUpState();
  SolvePressure(once);
  EXPECT_EQ(again.results.Q, once.results.Q);
  EXPECT_EQ(again.Passes, once.Passes);
}

TEST(SolvePressureTest, SixThousandPointGridFillsTheSlotBeyondTheMeniscus) {
  CalculationState s = StartUpState();
  s.L = 6.0;
  s.R2 = 10.0;
  SolvePressure(s);
  DeriveProfiles(s);
  EXPECT_EQ(s.N, 6000);
  EXPECT_NE(s.P[-1], 0.0);
  EXPECT_EQ(s.H[6000], 0.01);
}

TEST(RefusalTest, GridThatDoesNotFitAndEndlessSteppingAreRefused) {
  struct Case {
    double l;
    double mu;
    double u;
    bool refused;
  };
  const Case cases[] = {
      // A negative width is refused even where it rounds to the empty grid.
      {4.0, 50.0, 0.4, false},   {100.0, 50.0, 0.4, false},  {-0.0004, 50.0, 0.4, true},
      {-0.001, 50.0, 0.4, true}, {100.001, 50.0, 0.4, true}, {1e300, 50.0, 0.4, true},
      {4.0, -50.0, 0.4, true},   {4.0, 50.0, -0.4, true},    {4.0, -50.0, -0.4, false},
      {4.0, 0.0, 0.4, false},
  };
  for (const auto& c : cases) {
    CalculationState s = StartUpState();
    s.L = c.l;
    s.Mu = c.mu;
    s.U = c.u;
    EXPECT_EQ(RefusalReason(s).has_value(), c.refused) << c.l << " " << c.mu << " " << c.u;
  }
}

}  // namespace
}  // namespace orvane::solver
