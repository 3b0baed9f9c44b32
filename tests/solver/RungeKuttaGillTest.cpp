#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "solver/RungeKuttaGill.h"

namespace orvane::solver {
namespace {

using Derivative = std::function<void(double, const double*, double*)>;
using Exact = std::function<std::vector<double>(double)>;

// A system with its solution in closed form through the start point x0.
struct KnownSolution {
  std::string name;
  Derivative system;
  Exact exact;
  double x0;
};

std::vector<KnownSolution> KnownSolutions() {
  const auto growth = [](double, const double* y, double* f) { f[0] = y[0]; };
  const auto oscillator = [](double, const double* y, double* f) {
    f[0] = y[1];
    f[1] = -y[0];
  };
  return {
      {"exponential", growth, [](double x) { return std::vector{std::exp(x)}; }, 0.0},
      {"oscillator", oscillator,
       [](double x) {
         return std::vector{std::sin(x), std::cos(x)};
       },
       0.5},
      // Depends on x too: y' = -2xy, y = exp(-x^2).
      {"gaussian", [](double x, const double* y, double* f) { f[0] = -2.0 * x * y[0]; },
       [](double x) { return std::vector{std::exp(-x * x)}; }, -1.0},
  };
}

// Largest deviation from the closed form over `steps` equal steps from x0 to x1.
double GlobalError(const KnownSolution& c, double x1, int steps) {
  std::vector<double> y = c.exact(c.x0);
  const double h = (x1 - c.x0) / steps;
  double error = 0.0;
  for (int i = 0; i < steps; ++i) {
    RungeKuttaGill(c.system, static_cast<int>(y.size()), y.data(), c.x0 + i * h, h);
    const std::vector<double> exact = c.exact(c.x0 + (i + 1) * h);
    for (std::size_t j = 0; j < y.size(); ++j) {
      error = std::fmax(error, std::fabs(y[j] - exact[j]));
    }
  }
  return error;
}

TEST(GillStepTest, FollowsClosedFormSolutionsForwardAndBackward) {
  for (const KnownSolution& c : KnownSolutions()) {
    for (const double span : {2.0, -2.0}) {
      EXPECT_LT(GlobalError(c, c.x0 + span, 400), 1e-9) << c.name << " over " << span;
    }
  }
}

TEST(GillStepTest, GlobalErrorFallsSixteenfoldWhenTheStepHalves) {
  for (const KnownSolution& c : KnownSolutions()) {
    const double ratio = GlobalError(c, c.x0 + 2.0, 20) / GlobalError(c, c.x0 + 2.0, 40);
    EXPECT_GT(ratio, 15.0) << c.name;
    EXPECT_LT(ratio, 17.0) << c.name;
  }
}

// For y' = f(x) the step is Simpson's rule, exact while f is at most cubic; for f = 5x^4 it
// overshoots by h^5 f''''/2880 = h^5/24. The 11-digit constants leave about 1e-11 of the step.
TEST(GillStepTest, OneStepIntegratesPolynomialsLikeSimpsonsRule) {
  struct Case {
    const char* name;
    Derivative slope;
    double (*solution)(double);
    double overshootPerH5;
  };
  const Case cases[] = {
      {"3x^2", [](double x, const double*, double* f) { f[0] = 3 * x * x; },
       [](double x) { return x * x * x; }, 0.0},
      {"4x^3 - 1", [](double x, const double*, double* f) { f[0] = 4 * x * x * x - 1; },
       [](double x) { return x * x * x * x - x; }, 0.0},
      {"5x^4", [](double x, const double*, double* f) { f[0] = 5 * x * x * x * x; },
       [](double x) { return x * x * x * x * x; }, 1.0 / 24.0},
  };
  for (const Case& c : cases) {
    for (const double h : {0.5, -0.75}) {
      const double x = 1.25;
      double y = c.solution(x);
      RungeKuttaGill(c.slope, 1, &y, x, h);
      const double expected = c.solution(x + h) + c.overshootPerH5 * std::pow(h, 5);
      EXPECT_NEAR(y, expected, 1e-9) << c.name << " h=" << h;
    }
  }
}

// A system that says its slopes are fixed over a step, and the same slopes hidden behind a
// plain callable, which goes through all four stages.
struct FixedSlopes {
  static constexpr bool kSlopeFixedOverStep = true;
  std::array<double, 3> slopes;
  void operator()(double, const double*, double* f) const {
    for (std::size_t i = 0; i < slopes.size(); ++i) f[i] = slopes[i];
  }
};

static_assert(SlopeFixedOverStep<FixedSlopes>);

// Steps y along both paths; the bits of each result, or "overflow".
std::array<std::string, 2> BothPaths(const FixedSlopes& system, std::array<double, 3> y, double x,
                                     double h) {
  const auto hidden = [&system](double xx, const double* yy, double* f) { system(xx, yy, f); };
  static_assert(!SlopeFixedOverStep<decltype(hidden)>);
  const auto run = [&](const auto& s) {
    std::array<double, 3> out = y;
    try {
      RungeKuttaGill(s, 3, out.data(), x, h);
    } catch (const FloatingPointError&) {
      return std::string("overflow");
    }
    std::string bits;
    for (double v : out) bits += std::to_string(std::bit_cast<std::uint64_t>(v)) + ' ';
    return bits;
  };
  return {run(system), run(hidden)};
}

TEST(GillStepTest, FixedSlopeShortcutKeepsTheBitsOfEveryStage) {
  struct Case {
    std::array<double, 3> slopes;
    std::array<double, 3> y;
    double h;
  };
  const Case cases[] = {
      {{12000.0, -12000.0, 0.0}, {0.0, -0.0, -0.0}, -0.001},
      {{-0.0, 1e-300, -3.7e5}, {-0.0, -1e-310, 1.0}, 0.001},
      {{1e300, -1e-5, 7.0}, {1.0, 1e300, -1e-300}, -1e-3},
      {{1e308, 0.0, 0.0}, {0.0, 0.0, 0.0}, 2.0},  // k overflows
      {{1.0, 1.0, 1.0}, {1.7e308, 0.0, 0.0}, 1e308},
  };
  for (const Case& c : cases) {
    const auto [fixed, general] = BothPaths({c.slopes}, c.y, 4.0, c.h);
    EXPECT_EQ(fixed, general) << "slope " << c.slopes[0] << " y " << c.y[0] << " h " << c.h;
  }
  std::mt19937_64 random(9);
  const auto value = [&random] {
    const double magnitude = std::exp2(std::uniform_real_distribution<double>(-40, 40)(random));
    return random() % 2 ? magnitude : -magnitude;
  };
  for (int i = 0; i < 20000; ++i) {
    const FixedSlopes system{{value(), value(), value()}};
    const auto [fixed, general] = BothPaths(system, {value(), value(), value()}, value(), value());
    ASSERT_EQ(fixed, general) << "sample " << i;
  }
}

}  // namespace
}  // namespace orvane::solver
