#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

constexpr auto kW = static_cast<std::size_t>(study::Quantity::kW);

struct LoadCase {
  const char* name;
  solver::CalculationState state;
  Real sigma;  // mN/m; 0 without the meniscus's pull
};

solver::CalculationState With(double l, double h0, double r1, double r2) {
  solver::CalculationState s = orvane::test::StartUpState();
  s.L = l;
  s.H0 = h0;
  s.R1 = r1;
  s.R2 = r2;
  return s;
}

// Flooded and starved beads, equal and unequal radii, and the meniscus's pull at a low
// capillary number.
std::vector<LoadCase> Cases() {
  LoadCase pulled{"start-up, sigma 72", orvane::test::StartUpState(), 72};
  pulled.state.Model.surfaceTension = 72.0;
  pulled.state.Mu = 0.5;
  return {
      {"start-up", orvane::test::StartUpState(), 0},
      {"starved, unequal radii", With(0.3, 0.005, 20.0, 2.0), 0},
      {"flooded, equal radii", With(3.0, 0.02, 8.0, 8.0), 0},
      pulled,
  };
}

// The load of the Newtonian model without a grid. With p(L) = 0 at the nip, integration by
// parts gives W = -int x dp/dx dx whatever p(0) is, and dp/dx = 6 mu U / H^2 - 12 mu Q / H^3
// with Q from int dp/dx = -p(0) = 2 sigma / H(0).
Real ContinuousLoad(const LoadCase& c) {
  const solver::CalculationState& s = c.state;
  const auto gap = [&s](Real x) { return ContinuousGap(s, x); };
  const Real i2 = Integrate([&](Real x) { return 1 / std::pow(gap(x), 2); }, 0, s.L);
  const Real i3 = Integrate([&](Real x) { return 1 / std::pow(gap(x), 3); }, 0, s.L);
  const Real twoSigma = 2 * c.sigma * 1e-3L * 100;  // Pa.cm
  const Real mu = s.Mu;
  const Real q = s.U * i2 / (2 * i3) - twoSigma / (12 * mu * gap(0) * i3);
  const auto gradient = [&](Real x) {
    const Real h = gap(x);
    return 6 * mu * s.U / (h * h) - 12 * mu * q / (h * h * h);
  };
  return -Integrate([&](Real x) { return x * gradient(x); }, 0, s.L) / 100;  // N/m
}

// The grid-converged load meets the continuous model, and the file's load carries the grid
// error that converge reports for it.
TEST(LoadOnRodTest, ConvergedLoadMeetsQuadratureOfTheModel) {
  for (const LoadCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const Real exact = ContinuousLoad(c);
    const study::GridConvergence g = study::ConvergeOnGrids(c.state);
    ASSERT_TRUE(g.settled);
    EXPECT_NEAR(static_cast<double>((g.converged[kW] - exact) / exact), 0.0, 1e-8);
    EXPECT_NEAR(g.FileErrors()[kW], static_cast<double>((g.file[kW] - exact) / exact), 1e-8);
    EXPECT_LT(std::fabs(g.FileErrors()[kW]), 0.01);
  }
}

// The console adds its line after the summary, in the summary's layout, with the run's decimal
// symbol. Quadrature gives 130.435 N/m at the start-up inputs and 86.754 N/m for a 1 cm bead
// between radii of 5 cm; the file's grid puts about 0.17 % on both, as on Pmax.
TEST(LoadOnRodTest, ConsoleLineFollowsTheSummary) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    const char* line;
  };
  const std::vector<Row> rows = {
      {"start-up", {}, "Load on Rod W (N/m)                   =  1.31E+02"},
      {"comma", {"--decimal-separator", ","}, "Load on Rod W (N/m)                   =  1,31E+02"},
      {"cm, equal radii",
       {"--unit", "cm", "--R1", "5", "--L", "1"},
       "Load on Rod W (N/m)                   =  8.69E+01"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const orvane::test::TempDir dir;
    std::vector<std::string> args = row.args;
    args.push_back("--out");
    args.push_back(dir.File("r.txt"));
    const Outcome outcome = RunSingleCli(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 5u) << outcome.out;
    EXPECT_TRUE(lines[3].starts_with("Maximum Pressure Pmax (Pa)"));
    EXPECT_TRUE(lines[4].starts_with(row.line)) << lines[4];
  }
}

}  // namespace
}  // namespace orvane::cli::test
