#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "solver/DeriveProfiles.h"
#include "solver/GridSolution.h"
#include "solver/SolvePressure.h"
#include "tests/support/ContinuousModel.h"
#include "tests/support/StartUpState.h"

namespace orvane::solver {
namespace {

using test::ContinuousHp;
using test::Real;
using test::StartUpState;

CalculationState Solved(CalculationState s, std::int32_t refinement, double tolerance) {
  s.Settings = {refinement, tolerance};
  SolvePressure(s);
  DeriveProfiles(s);
  return s;
}

// The scheme is first order in the step, so each halving halves the error against the
// continuous answer, and extrapolating the last two grids removes most of what is left.
TEST(GridRefinementTest, FinerGridsConvergeAtFirstOrderOnTheContinuousModel) {
  struct Case {
    const char* name;
    CalculationState inputs;
  };
  CalculationState smallGap = StartUpState();
  smallGap.H0 = 0.001;
  CalculationState wideBead = StartUpState();
  wideBead.L = 6.0;
  wideBead.R2 = 10.0;
  for (const Case& c : {Case{"start-up", StartUpState()}, Case{"small gap", smallGap},
                        Case{"wide bead", wideBead}}) {
    const Real exact = ContinuousHp(c.inputs);
    Real previousError = 0;
    Real previousHp = 0;
    for (const std::int32_t r : {1, 2, 4, 8}) {
      const GridSolution s = SolveOnGrid(c.inputs, {r, 1e-10});
      EXPECT_EQ(s.N, 4000 * r * c.inputs.L / 4.0) << c.name;
      EXPECT_EQ(s.step, 0.001L / r);
      const Real error = s.results.Hp - exact;
      EXPECT_LT(error, 0.0L) << c.name << " refinement " << r;
      if (r > 1) {
        EXPECT_NEAR(previousError / error, 2.0L, 0.05L) << c.name << " refinement " << r;
      }
      if (r == 8) {
        const Real extrapolated = 2 * Real{s.results.Hp} - previousHp;
        EXPECT_LT(std::fabs(extrapolated - exact), std::fabs(error) / 100) << c.name;
      }
      previousError = error;
      previousHp = s.results.Hp;
    }
  }
}

TEST(GridRefinementTest, HalvedStepKeepsTheGridArithmeticExact) {
  const CalculationState s = Solved(StartUpState(), 2, 0.0);
  EXPECT_EQ(s.N, 8000);
  EXPECT_EQ(s.X[8000], 4.0);
  EXPECT_EQ(s.X[0], std::ldexp(1.0, -62));  // the same remainder as the standard grid
  EXPECT_EQ(s.X[4000], 2.0);
  EXPECT_EQ(s.H[8000], 0.01);
  std::int32_t top = 0;
  for (std::int32_t i = 1; i <= s.N; ++i) {
    if (s.P[i] > s.P[top]) top = i;
  }
  EXPECT_EQ(s.results.Pmax, s.P[top]);
  EXPECT_EQ(s.results.XPmax, static_cast<double>(top * 0.0005L));
}

// The end pressure is affine in the nip gradient up to rounding, so the secant lands on zero
// within rounding noise; a tolerance below that noise cannot be met and says so.
TEST(GridRefinementTest, ToleranceEndsTheIterationOnTheEndPressure) {
  const CalculationState standard = Solved(StartUpState(), 1, 0.0);
  const CalculationState tight = Solved(StartUpState(), 1, 1e-10);
  EXPECT_LE(std::fabs(tight.P[0]), 1e-10 * tight.results.Pmax);
  EXPECT_NEAR(tight.results.Hp, standard.results.Hp, 1e-12 * standard.results.Hp);
  try {
    Solved(StartUpState(), 1, 1e-19);
    ADD_FAILURE() << "a tolerance below rounding noise was met";
  } catch (const SolverError& error) {
    EXPECT_NE(std::string(error.what()).find("tolerance"), std::string::npos) << error.what();
  }
}

TEST(GridRefinementTest, SettingsOutOfRangeAreRefused) {
  const SolverSettings cases[] = {
      {0, 0.0},   {-2, 0.0}, {kMaxRefinement + 1, 0.0},
      {1, -1e-9}, {1, 1.0},  {1, std::numeric_limits<double>::quiet_NaN()},
  };
  for (const auto& settings : cases) {
    CalculationState s = StartUpState();
    s.Settings = settings;
    EXPECT_THROW(SolvePressure(s), SolverError)
        << settings.refinement << " " << settings.endPressureTolerance;
  }
  CalculationState wide = StartUpState();
  wide.L = 100.0;
  wide.Settings.refinement = 2;
  EXPECT_EQ(FittingGridIndex(wide.L, wide.Settings), 200000);
  EXPECT_EQ(FittingGridIndex(100.001, wide.Settings), std::nullopt);
  EXPECT_EQ(FittingGridIndex(-0.001, wide.Settings), std::nullopt);
}

}  // namespace
}  // namespace orvane::solver
