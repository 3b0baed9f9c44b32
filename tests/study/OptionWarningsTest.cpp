#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "solver/ModelSolve.h"
#include "solver/SolverErrors.h"
#include "study/RunDiagnosis.h"
#include "tests/support/CompliantBead.h"
#include "tests/support/StartUpState.h"

namespace orvane::study {
namespace {

// One case of the model with options, in internal units (cm, Pa.s, cm/s).
struct Case {
  const char* name;
  double l, h0, r1, r2, u, mu;
  std::optional<double> sigma, modulus, thickness;
};

solver::CalculationState StateOf(const Case& c) {
  solver::CalculationState s = test::StartUpState();
  s.L = c.l;
  s.H0 = c.h0;
  s.R1 = c.r1;
  s.R2 = c.r2;
  s.U = c.u;
  s.Mu = c.mu;
  s.Model.surfaceTension = c.sigma;
  s.Model.coverModulus = c.modulus;
  s.Model.coverThickness = c.thickness;
  return s;
}

// Whether an estimate is within a factor of two of the error it estimates.
bool WithinTwofold(double estimate, double error) {
  const double ratio = estimate / error;
  return ratio >= 0.5 && ratio <= 2.0;
}

// A run is measured against an integration whose steps follow its own error: a run off by more
// than half a per cent in Hp or Pmax warns, with estimates within a factor of two of its errors;
// an accurate one carries no warning; where the model has no answer the run fails with its
// cause.
TEST(OptionWarningsTest, EveryRunOffByMoreThanHalfAPerCentSaysSoAndByHowMuch) {
  const std::optional<double> none;
  const Case cases[] = {
      {"ordinary, meniscus", 4, 0.01, 10, 5, 0.4, 50, 30.0, none, none},
      {"ordinary, stiff cover", 4, 0.01, 10, 5, 0.4, 50, none, 50.0, 0.5},
      {"soft cover", 4, 0.001, 10, 5, 0.4, 50, none, 10.0, 1.0},
      {"soft cover, meniscus", 4, 0.001, 10, 5, 0.4, 50, 30.0, 5.0, 1.0},
      {"narrow nip", 0.5, 2e-7, 2, 1, 0.4, 50, 30.0, none, none},
      {"narrow nip, wider", 0.5, 1e-6, 2, 1, 0.4, 50, 30.0, none, none},
      {"short bead", 0.05, 0.01, 10, 5, 0.4, 50, 30.0, none, none},
      {"short bead, cover", 0.2, 0.002, 10, 5, 0.4, 50, 30.0, 20.0, 0.5},
      {"low Ca, peak at the nip", 4, 0.01, 10, 5, 1.0, 0.001, 72.0, none, none},
      {"low Ca, no coat", 4, 0.01, 10, 5, 0.1, 0.001, 72.0, none, none},
  };
  for (const Case& c : cases) {
    solver::CalculationState s = StateOf(c);
    const auto model = test::CompliantSolution(s);
    if (!model) {
      try {
        solver::SolveWithOptions(s);
        ADD_FAILURE() << c.name << ": a number where the model has none";
      } catch (const solver::SolverError& e) {
        EXPECT_NE(std::string(e.what()).find("Ca = "), std::string::npos) << c.name << e.what();
      }
      continue;
    }
    solver::SolveWithOptions(s);
    const double hpError = static_cast<double>(s.results.HpRatio / model->hpRatio - 1.0L);
    // A largest pressure of zero (at the nip) is exact on every grid.
    const double pmaxError =
        model->pmax > 0.0L ? static_cast<double>(s.results.Pmax / model->pmax - 1.0L) : 0.0;
    const auto warnings = RunWarnings(s);
    const std::string what = std::string(c.name) + ": Hp off by " + std::to_string(hpError) +
                             ", Pmax by " + std::to_string(pmaxError) + "; " +
                             JoinWarnings(warnings);
    if (std::max(std::fabs(hpError), std::fabs(pmaxError)) <= 0.005) {
      EXPECT_TRUE(warnings.empty()) << what;
      continue;
    }
    EXPECT_FALSE(warnings.empty()) << what;
    ASSERT_TRUE(s.ModelOut.hpGridError && s.ModelOut.pmaxGridError) << what;
    if (std::fabs(hpError) > 0.005) {
      EXPECT_TRUE(WithinTwofold(*s.ModelOut.hpGridError, hpError))
          << what << " estimate " << *s.ModelOut.hpGridError;
    }
    if (std::fabs(pmaxError) > 0.005) {
      EXPECT_TRUE(WithinTwofold(*s.ModelOut.pmaxGridError, pmaxError))
          << what << " estimate " << *s.ModelOut.pmaxGridError;
    }
  }
}

}  // namespace
}  // namespace orvane::study
