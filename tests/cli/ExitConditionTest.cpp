#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/ReadCommand.h"
#include "solver/ModelSolve.h"
#include "study/GridConvergence.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/ContinuousModel.h"
#include "tests/support/StartUpState.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

using orvane::test::ContinuousGap;
using orvane::test::Integrate;
using orvane::test::Real;
using solver::ExitCondition;

// The bead past the nip solved here without the program: x_s by bisection on the circles' gap,
// the pressure by adaptive quadrature of dp/dx = 6 mu U / H^2 - 12 mu Q / H^3 from p(x_s) = 0,
// and Q by bisection on the meniscus condition p(0) = -2 sigma / H(0).
class ExitReference {
 public:
  ExitReference(const solver::CalculationState& s, int gapPerCoat)
      : s_(s), k_(gapPerCoat), twoSigma_(2 * Real{s.Model.Sigma()} * 1e-3L * 100) {}

  Real Gap(Real x) const { return ContinuousGap(s_, x); }

  Real ExitAt(Real q) const {
    Real lo = s_.L;
    Real hi = s_.L + std::min(s_.R1, s_.R2);
    for (int i = 0; i < 200; ++i) {
      const Real mid = (lo + hi) / 2;
      (Gap(mid) < k_ * q / s_.U ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }

  Real Gradient(Real x, Real q) const {
    const Real h = Gap(x);
    return 6 * Real{s_.Mu} * s_.U / (h * h) - 12 * Real{s_.Mu} * q / (h * h * h);
  }

  // p(0) - p_men for flow q.
  Real Residual(Real q) const {
    const Real ps = -Integrate([&](Real x) { return Gradient(x, q); }, 0, ExitAt(q));
    return ps + twoSigma_ / Gap(0);
  }

  Real Flow() const {
    Real lo = s_.U * s_.H0 / k_ * (1 + 1e-12L);
    Real hi = s_.U * s_.H0;
    for (int i = 0; i < 80; ++i) {
      const Real mid = (lo + hi) / 2;
      (Residual(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }

  // The peak, where the gap upstream of the nip is twice the coat.
  Real Pmax(Real q) const {
    Real lo = 0;
    Real hi = s_.L;
    for (int i = 0; i < 200; ++i) {
      const Real mid = (lo + hi) / 2;
      (Gap(mid) > 2 * q / s_.U ? lo : hi) = mid;
    }
    return -Integrate([&](Real x) { return Gradient(x, q); }, (lo + hi) / 2, ExitAt(q));
  }

  // With p(x_s) = 0, W = -int x dp/dx dx over [0, x_s], in N/m.
  Real Load(Real q) const {
    return -Integrate([&](Real x) { return x * Gradient(x, q); }, 0, ExitAt(q)) / 100;
  }

 private:
  const solver::CalculationState& s_;
  int k_;
  Real twoSigma_;
};

struct ExitCase {
  const char* name;
  solver::CalculationState state;
};

solver::CalculationState Bead(double l, double h0, double r1, double r2, ExitCondition exit,
                              std::optional<double> sigma = std::nullopt) {
  solver::CalculationState s = orvane::test::StartUpState();
  s.L = l;
  s.H0 = h0;
  s.R1 = r1;
  s.R2 = r2;
  s.Model.exit = exit;
  s.Model.surfaceTension = sigma;
  if (sigma) s.Mu = 0.5;
  return s;
}

std::vector<ExitCase> Cases() {
  return {
      {"reynolds, flooded start-up", Bead(4.0, 0.01, 10.0, 5.0, ExitCondition::kReynolds)},
      {"separation, flooded start-up", Bead(4.0, 0.01, 10.0, 5.0, ExitCondition::kSeparation)},
      {"reynolds, starved, unequal radii", Bead(0.1, 0.005, 20.0, 2.0, ExitCondition::kReynolds)},
      {"separation, starved, equal radii", Bead(0.2, 0.01, 8.0, 8.0, ExitCondition::kSeparation)},
      {"reynolds, equal radii, sigma 72",
       Bead(3.0, 0.02, 8.0, 8.0, ExitCondition::kReynolds, 72.0)},
      {"separation, sigma 30", Bead(4.0, 0.01, 10.0, 5.0, ExitCondition::kSeparation, 30.0)},
  };
}

Real Relative(Real value, Real exact) {
  return (value - exact) / exact;
}

// The grid-converged coat, peak and load meet the model integrated without a grid.
TEST(ExitConditionTest, ConvergedAnswersMeetQuadratureOfTheModel) {
  for (const ExitCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const int k = solver::RowOf(c.state.Model.exit).gapPerCoat;
    const ExitReference reference(c.state, k);
    const Real q = reference.Flow();
    const study::GridConvergence g = study::ConvergeOnGrids(c.state);
    ASSERT_TRUE(g.settled);
    const auto at = [&](study::Quantity quantity) {
      return Real{g.converged[static_cast<std::size_t>(quantity)]};
    };
    EXPECT_NEAR(Relative(at(study::Quantity::kHpRatio), q / c.state.U / c.state.H0), 0, 1e-8L);
    EXPECT_NEAR(Relative(at(study::Quantity::kPmax), reference.Pmax(q)), 0, 1e-8L);
    EXPECT_NEAR(Relative(at(study::Quantity::kW), reference.Load(q)), 0, 1e-8L);
  }
}

// The flooded parabolic gap H = H0 (1 + X^2), X = x / sqrt(2 H0 R), in closed form: with
// I_n(X) the integral of (1 + t^2)^-n from -infinity, I_2 = (X / (1 + X^2) + atan X + pi/2) / 2
// and I_3 = 3 I_2 / 4 + X / (4 (1 + X^2)^2), the exit X_s where the gap is k Hp solves
// I_2(X_s) = (2 / k) (1 + X_s^2) I_3(X_s), by bisection.
struct Classical {
  Real xs;
  Real ratio;  // Hp/H0
};

Classical ParabolicExit(int k) {
  const Real halfPi = std::acos(Real{-1}) / 2;
  const auto i2 = [&](Real x) { return (x / (1 + x * x) + std::atan(x) + halfPi) / 2; };
  const auto i3 = [&](Real x) { return 0.75L * i2(x) + x / (4 * (1 + x * x) * (1 + x * x)); };
  Real lo = 0;
  Real hi = 3;
  for (int i = 0; i < 100; ++i) {
    const Real x = (lo + hi) / 2;
    (i2(x) - 2 * (1 + x * x) / k * i3(x) > 0 ? lo : hi) = x;
  }
  const Real xs = (lo + hi) / 2;
  return {xs, (1 + xs * xs) / k};
}

// A long bead on radii of 10 m (X_m = 60) is the flooded parabolic gap: the classical constants
// X_s = 0.4751, Hp/H0 = 0.6129 (reynolds; H(x_s)/H0 = 1.22575) and X_s = 0.9393, Hp/H0 = 0.6274
// (separation) are the closed form's to their digits, and the run meets the closed form.
TEST(ExitConditionTest, ALongBeadOnLargeRadiiGivesTheClassicalConstants) {
  struct Row {
    ExitCondition exit;
    Real xs;     // X_s as published
    Real ratio;  // Hp/H0 as published
  };
  for (const Row& row : {Row{ExitCondition::kReynolds, 0.4751L, 0.6129L},
                         Row{ExitCondition::kSeparation, 0.9393L, 0.6274L}}) {
    SCOPED_TRACE(solver::RowOf(row.exit).name);
    const int k = solver::RowOf(row.exit).gapPerCoat;
    const Classical exact = ParabolicExit(k);
    EXPECT_NEAR(exact.xs, row.xs, 0.00005L);
    EXPECT_NEAR(exact.ratio, row.ratio, 0.00005L);
    // sqrt(2 H0 R) = sqrt(2 * 0.001 cm * 500 cm) = 1 cm.
    solver::CalculationState s = Bead(60.0, 0.001, 1000.0, 1000.0, row.exit);
    solver::SolveWithOptions(s);
    EXPECT_NEAR(s.ModelOut.exitPastNip, exact.xs, 1e-5L);
    EXPECT_NEAR(s.results.HpRatio, exact.ratio, 1e-5L);
    EXPECT_NEAR(s.H[static_cast<std::size_t>(s.N)] / s.H0, k * s.results.HpRatio, 1e-9);
    EXPECT_DOUBLE_EQ(s.X[static_cast<std::size_t>(s.N)], s.L + s.ModelOut.exitPastNip);
  }
}

// The result file names the exit and its table runs to x_s through a pressure below ambient
// (separation); read takes it back with its summary and load, and a damaged exit line is
// refused with its line.
TEST(ExitConditionTest, TheResultFileRunsToTheExitAndReadsBack) {
  const orvane::test::TempDir dir;
  const std::string file = dir.File("exit.txt");
  const Outcome run = RunSingleCli({"--exit", "separation", "--sigma", "30", "--out", file});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Exit Past the Nip x_s - L (mm)        =  2.424\n"), std::string::npos)
      << run.out;
  const std::string bytes = orvane::test::ReadBytes(file);
  EXPECT_NE(bytes.find("[MODEL OPTIONS]\r\n  Surface Tension (mN/m)         = 30\r\n"
                       "  Exit Condition                 = separation\r\n\r\n"),
            std::string::npos);
  // The last table line is x_s = 42.42 mm with p = 0, after sub-ambient lines.
  EXPECT_NE(bytes.find(" 42.42  0.00E+00"), std::string::npos);
  EXPECT_NE(bytes.find(" 42.00 -"), std::string::npos);
  const Outcome read = test::Run(RunReadCommand, {file});
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_NE(read.out.find("  Exit Condition                 = separation\n"), std::string::npos);
  EXPECT_NE(read.out.find("Load on Rod W (N/m)                   =  1.39E+02\n"), std::string::npos)
      << read.out;
  std::string damaged = bytes;
  damaged.replace(damaged.find("= separation"), 12, "= splitting");
  orvane::test::WriteBytes(dir.File("damaged.txt"), damaged);
  const Outcome refused = test::Run(RunReadCommand, {dir.File("damaged.txt")});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("line 12"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace orvane::cli::test
