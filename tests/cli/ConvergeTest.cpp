#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "run/RunSequence.h"
#include "solver/SolvePressure.h"
#include "study/GridConvergence.h"
#include "study/RunDiagnosis.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/ContinuousModel.h"
#include "tests/support/StartUpState.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

using orvane::test::ContinuousHp;
using orvane::test::ContinuousPeak;
using orvane::test::Real;

struct Inputs {
  const char* name;
  solver::CalculationState state;
};

std::vector<Inputs> Cases() {
  solver::CalculationState smallGap = orvane::test::StartUpState();
  smallGap.H0 = 0.0001;  // 0.001 mm: a nip a few grid steps long
  solver::CalculationState wideBead = orvane::test::StartUpState();
  wideBead.L = 6.0;
  wideBead.R2 = 10.0;
  wideBead.H0 = 0.02;
  return {
      {"start-up", orvane::test::StartUpState()}, {"small gap", smallGap}, {"wide bead", wideBead}};
}

Real Relative(Real value, Real exact) {
  return (value - exact) / exact;
}

// The continuous model integrated by quadrature is the answer a vanishing grid step tends to;
// the converged values must meet it far closer than the file's values do.
TEST(ConvergeTest, ConvergedValuesMeetTheContinuousModel) {
  for (const auto& c : Cases()) {
    const Real hp = ContinuousHp(c.state);
    const auto peak = ContinuousPeak(c.state);
    const study::GridConvergence g = study::ConvergeOnGrids(c.state);
    const auto errors = g.FileErrors();
    EXPECT_NEAR(Relative(g.converged[1], hp), 0.0L, 1e-7L) << c.name;
    EXPECT_NEAR(Relative(g.converged[2], hp / c.state.H0), 0.0L, 1e-7L) << c.name;
    EXPECT_NEAR(Relative(g.converged[0], hp * c.state.U), 0.0L, 1e-7L) << c.name;
    EXPECT_NEAR(Relative(g.converged[3], peak.pmax), 0.0L, 1e-6L) << c.name;
    EXPECT_NEAR(g.converged[4], peak.x, 1e-6L * c.state.L) << c.name;
    // The file's error, measured against quadrature, is what converge reports.
    EXPECT_NEAR(errors[1], Relative(g.file[1], hp), 1e-7L) << c.name;
    EXPECT_NEAR(errors[3], Relative(g.file[3], peak.pmax), 1e-6L) << c.name;
    EXPECT_GT(std::fabs(errors[1]), 4e-4) << c.name;  // a real grid error, not noise

    // The warning's cheap estimate from the run's own grid tells the same error.
    solver::CalculationState run = c.state;
    solver::SolvePressure(run);
    const auto estimate = study::HpGridError(run);
    ASSERT_TRUE(estimate.has_value()) << c.name;
    EXPECT_NEAR(*estimate, Relative(g.file[1], hp), 0.1L * std::fabs(Relative(g.file[1], hp)))
        << c.name;
  }
}

TEST(ConvergeTest, PrintsEachQuantityWithTheFileValueAndItsError) {
  const Outcome o = RunConverge({"--decimal-separator", "."});
  ASSERT_EQ(o.status, 0) << o.err;
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 7u) << o.out;
  // The error of the file's Hp/H0 (0.665761...) against quadrature, to three decimals.
  const auto s = orvane::test::StartUpState();
  const Real exact = ContinuousHp(s) / s.H0;
  char error[32];
  std::snprintf(error, sizeof error, "%.3f %%)",
                static_cast<double>(Relative(0.66576105777360817L, exact) * 100));
  EXPECT_EQ(lines[2].substr(0, 15), "Hp/H0 = 0.66630");
  EXPECT_EQ(lines[2].substr(lines[2].find("  (file")),
            std::string("  (file 0.665761, error ") + error);
  const std::vector<std::string> names = {
      "Q (mm2/s) = ", "Hp (mm) = ", "Hp/H0 = ", "Pmax (Pa) = ", "x(Pmax) (mm) = ", "W (N/m) = "};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, names[i].size()), names[i]);
  }
  EXPECT_EQ(lines[6], "grids: 1, 2, 4, 8 times finer than the standard 0.01 mm");

  const Outcome cm = RunConverge({"--decimal-separator", ".", "--unit", "cm"});
  EXPECT_EQ(Lines(cm.out)[1].substr(0, 10), "Hp (cm) = ");
  const Outcome failed = RunConverge({"--decimal-separator", ".", "--U", "0"});
  EXPECT_EQ(failed.status, 4);
  EXPECT_EQ(failed.err, "orvane-cli: Invalid floating point operation: the film speed U is zero\n");
}

// The last printed digit's place of a number as converge prints it ("%.*g").
Real LastDigitUnit(const std::string& text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  return std::pow(10.0L, exponent - decimals);
}

// Down to gaps where the grids no longer see the nip, converge either prints values that meet
// the continuous model to their last digit, or says that it did not converge (status 6, the
// mark on its last line and a line on standard error); at 1e-12 mm the finer grids' iteration
// fails (status 4) with the solver's words.
TEST(ConvergeTest, EitherMeetsTheModelToItsDigitsOrSaysItDidNotConverge) {
  int notConverged = 0;
  for (const char* gap : {"0.001", "1e-4", "1e-6", "1e-9"}) {
    const Outcome o = RunConverge({"--decimal-separator", ".", "--H0", gap});
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 7u) << gap << ": " << o.err;
    const bool settled = o.status == 0;
    if (!settled) {
      ++notConverged;
      EXPECT_EQ(o.status, 6) << gap;
      EXPECT_TRUE(lines[6].ends_with("; not converged")) << lines[6];
      EXPECT_EQ(o.err.rfind("orvane-cli: not converged: the answer still moved on the finest", 0),
                0u)
          << o.err;
      continue;
    }
    auto s = orvane::test::StartUpState();
    s.H0 = std::stod(gap) / 10;
    const auto peak = ContinuousPeak(s);
    const Real exact[] = {ContinuousHp(s) / s.H0, peak.pmax, peak.x * 10};
    const std::size_t line[] = {2, 3, 4};
    for (std::size_t q = 0; q < 3; ++q) {
      const std::string& l = lines[line[q]];
      const std::size_t from = l.find(" = ") + 3;
      const std::string value = l.substr(from, l.find("  (file") - from);
      // A converged value is right to its last digit (give or take the quadrature's own
      // accuracy, about 1e-12 here).
      EXPECT_LE(std::fabs(std::stold(value) - exact[q]),
                LastDigitUnit(value) + 1e-11L * std::fabs(exact[q]))
          << gap << ": " << l;
    }
  }
  EXPECT_GE(notConverged, 2);
  // A sweep leaves such a case's converged columns empty and says why.
  const Outcome sweep = RunSweep({"--decimal-separator", ".", "--vary", "H0=1e-9", "--converged"});
  const CsvRows rows(sweep.out);
  ASSERT_EQ(rows.Count(), 1u);
  EXPECT_EQ(rows.At(0, "Hp converged (mm)"), "");
  EXPECT_NE(rows.At(0, "warnings")
                .find("; no converged values: the answer still moved on the finest grid"),
            std::string::npos)
      << rows.At(0, "warnings");
  const Outcome tiny = RunConverge({"--decimal-separator", ".", "--H0", "1e-12"});
  EXPECT_EQ(tiny.status, 4);
  EXPECT_EQ(tiny.err.rfind("orvane-cli: The pressure iteration did not bring", 0), 0u) << tiny.err;
  EXPECT_TRUE(tiny.err.ends_with(
      ": the nip is narrower than 2 steps even of the finest grid (64 times finer)\n"))
      << tiny.err;
}

TEST(ConvergeTest, ASweepAddsTheConvergedColumnsAndWarnsByThem) {
  const Outcome o = RunSweep({"--decimal-separator", ".", "--vary", "H0=0.1,0.001", "--converged"});
  ASSERT_EQ(o.status, 0) << o.err;
  const CsvRows rows(o.out);
  ASSERT_EQ(rows.Count(), 2u);
  for (const char* load : {"W (N/m)", "W converged (N/m)", "W error (%)"}) {
    EXPECT_TRUE(rows.Has(load)) << load;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    auto s = orvane::test::StartUpState();
    s.H0 = ReadBack(rows.At(i, "H0 (mm)")) / 10.0;
    const Real hp = ContinuousHp(s);
    EXPECT_NEAR(Relative(ReadBack(rows.At(i, "Hp converged (mm)")) / 10.0, hp), 0.0L, 1e-7L)
        << rows.At(i, "H0 (mm)");
    EXPECT_NEAR(ReadBack(rows.At(i, "Hp error (%)")) / 100.0,
                Relative(ReadBack(rows.At(i, "Hp (mm)")) / 10.0, hp), 1e-6L);
  }
  // The small gap's error (about -0.8 %) passes the threshold; the start-up one does not.
  EXPECT_EQ(rows.At(0, "warnings"), "");
  EXPECT_EQ(rows.At(1, "warnings").substr(0, 60),
            "the grid is too coarse for the nip: Hp is off by about -0.79");
}

}  // namespace
}  // namespace orvane::cli::test
