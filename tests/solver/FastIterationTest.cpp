#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "solver/DeriveProfiles.h"
#include "solver/SolvePressure.h"
#include "tests/solver/StraightIteration.h"

namespace orvane::solver {
namespace {

// How a solve ended: its error, or every value it leaves, with the exact bits of each double.
std::string Outcome(CalculationState& s, void (*solve)(CalculationState&)) {
  std::ostringstream out;
  const auto bits = [&out](const char* name, double v) {
    out << name << '=' << std::bit_cast<std::uint64_t>(v) << ' ';
  };
  try {
    solve(s);
  } catch (const FloatingPointError& error) {
    out << "fault " << static_cast<int>(error.Fault()) << " after pass " << s.Passes;
    return out.str();
  } catch (const SolverError&) {
    out << "solver error after pass " << s.Passes;
    return out.str();
  }
  out << "N=" << s.N << " passes=" << s.Passes << " done=" << s.Done << ' ';
  bits("GStep", s.GStep);
  bits("G", s.DPdx[static_cast<std::size_t>(s.N)]);
  bits("Q", s.results.Q);
  bits("Hp", s.results.Hp);
  bits("HpRatio", s.results.HpRatio);
  bits("Hcur", s.Hcur);
  for (std::int32_t i = 0; i <= s.N; ++i) {
    bits("X", s.X[static_cast<std::size_t>(i)]);
    bits("H", s.H[static_cast<std::size_t>(i)]);
  }
  for (std::int32_t i = -1; i <= s.N; ++i) bits("P", s.P[i]);
  return out.str();
}

void FastSolve(CalculationState& s) {
  SolvePressure(s);
}

class CaseMaker {
 public:
  explicit CaseMaker(std::uint64_t seed) : random_(seed) {}

  CalculationState Next() {
    CalculationState s;
    const double kind = Uniform(0, 1);
    s.L = kind < 0.15 ? Uniform(0, 0.01) : kind < 0.92 ? Uniform(0, 0.6) : Uniform(0.6, 6);
    s.H0 = LogUniform(1e-4, 0.1);
    // Mostly radii that reach the meniscus, some that do not (an invalid square root).
    const double reach = Uniform(0, 1) < 0.05 ? -LogUniform(1e-4, 0.5) : LogUniform(1e-3, 20);
    s.R1 = s.L + reach;
    s.R2 = s.L + LogUniform(1e-3, 20);
    s.U = LogUniform(1e-3, 1e3);
    s.Mu = LogUniform(1e-3, 1e4);
    if (Uniform(0, 1) < 0.1) {  // both negative: the same flow, mirrored signs
      s.U = -s.U;
      s.Mu = -s.Mu;
    }
    const double settings = Uniform(0, 1);
    if (settings < 0.05) s.Settings.refinement = 2;
    if (settings > 0.9) s.Settings.endPressureTolerance = 1e-10;
    return s;
  }

 private:
  double Uniform(double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random_);
  }
  double LogUniform(double a, double b) { return std::exp(Uniform(std::log(a), std::log(b))); }

  std::mt19937_64 random_;
};

// Skipping the stepping passes that decide nothing must leave every bit, counter and fault of
// the straightforward iteration.
TEST(FastIterationTest, MatchesTheStraightforwardIterationOnRandomCases) {
  CaseMaker maker(20261215);
  int faults = 0;
  for (int c = 0; c < 3000; ++c) {
    const CalculationState inputs = maker.Next();
    CalculationState fast = inputs;
    CalculationState straight = inputs;
    const std::string fastOutcome = Outcome(fast, FastSolve);
    const std::string straightOutcome = Outcome(straight, test::StraightSolvePressure);
    faults += fastOutcome.rfind("fault", 0) == 0;
    ASSERT_EQ(fastOutcome, straightOutcome)
        << "case " << c << ": L=" << inputs.L << " H0=" << inputs.H0 << " R1=" << inputs.R1
        << " R2=" << inputs.R2 << " U=" << inputs.U << " Mu=" << inputs.Mu;
  }
  EXPECT_GT(faults, 50);  // the sample reaches the fault paths too
}

}  // namespace
}  // namespace orvane::solver
