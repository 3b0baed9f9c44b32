#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "solver/PowerLawFlow.h"
#include "tests/support/ContinuousModel.h"

namespace orvane::solver {
namespace {

using test::Integrate;
using test::Real;

constexpr Real kNoStart = std::numeric_limits<Real>::quiet_NaN();

// The Newtonian limit of the power-law iteration is the legacy gradient 6 K U / H^2 - 12 K Q / H^3
// across drag-dominated, pressure-dominated and backflowing gaps; the n = 1 solve is that form.
TEST(PowerLawFlowTest, NewtonianIterationGivesTheLegacyGradient) {
  const Real k = 50.0L;
  const Real u = 0.4;  // the double the relation holds
  const PowerLawRelation newtonian(1.0, 50.0, 0.4);
  for (const Real h : {0.01L, 0.3L, 2.8L}) {
    for (const Real ratio : {-0.2L, 0.003L, 0.3L, 0.5L, 0.6667L, 1.4L}) {
      const Real q = ratio * u * h;
      const Real legacy = 6.0L * k * u / (h * h) - 12.0L * k * q / (h * h * h);
      const Real scale = 6.0L * k * u / (h * h);
      EXPECT_NEAR(static_cast<double>(newtonian.SolveIteratively(h, q, kNoStart).gradient / scale),
                  static_cast<double>(legacy / scale), 1e-15)
          << "h " << static_cast<double>(h) << " Q/(U h) " << static_cast<double>(ratio);
      EXPECT_EQ(newtonian.Solve(h, q, kNoStart).gradient, legacy);
    }
  }
}

// For a chosen gradient G and zero-stress height c, the wall speed and the flux come from
// integrating the shear rate sgn(tau) |tau / K|^(1/n) of tau = G (y - c) across the gap; the
// relation, given that U and Q, must give back G and c, and the velocity profile in between.
TEST(PowerLawFlowTest, GivesBackTheGradientOfAnIntegratedVelocityProfile) {
  const Real h = 0.02L;
  const Real k = 50.0L;
  for (const Real n : {0.3L, 0.5L, 1.0L, 1.5L, 2.0L}) {
    for (const Real cOverH : {-2.5L, -0.3L, 0.15L, 0.35L, 0.8L, 1.7L}) {
      const Real c = cOverH * h;
      Real g = 2000.0L;
      const auto shear = [&](Real y) {
        const Real tau = g * (y - c);
        return (tau < 0 ? -1.0L : 1.0L) * std::pow(std::fabs(tau) / k, 1.0L / n);
      };
      // Split at c, where the shear rate has its kink.
      const auto across = [&](const auto& f, Real a, Real b) {
        if (c > a && c < b) return Integrate(f, a, c) + Integrate(f, c, b);
        return Integrate(f, a, b);
      };
      // The film moves forward: U = -(u(H) - u(0)) > 0 fixes the sign of G.
      if (across(shear, 0.0L, h) > 0) g = -g;
      const Real u = -across(shear, 0.0L, h);
      // Q = int u dy = -int y u'(y) dy, as u(H) = 0.
      const Real q = -across([&](Real y) { return y * shear(y); }, 0.0L, h);
      const PowerLawRelation liquid(static_cast<double>(n), static_cast<double>(k),
                                    static_cast<double>(u));
      const auto local = liquid.SolveIteratively(h, q, kNoStart);
      const std::string where = "n " + std::to_string(static_cast<double>(n)) + " c/H " +
                                std::to_string(static_cast<double>(cOverH));
      EXPECT_NEAR(static_cast<double>(local.gradient / g), 1.0, 1e-10) << where;
      EXPECT_NEAR(static_cast<double>(local.stressZero / h), static_cast<double>(cOverH), 1e-9)
          << where;
      const Real y = 0.3L * h;
      const Real velocity = u + across(shear, 0.0L, y);
      EXPECT_NEAR(static_cast<double>(liquid.Velocity(liquid.ProfileOf(local), y / h) / u),
                  static_cast<double>(velocity / u), 1e-10)
          << where;
    }
  }
}

// Where the gap is twice the coat the gradient vanishes for every n, so Pmax sits there.
TEST(PowerLawFlowTest, GradientVanishesWhereTheGapIsTwiceTheCoat) {
  for (const double n : {0.2, 0.6, 1.0, 1.8}) {
    const PowerLawRelation liquid(n, 50.0, 0.4);
    const Real h = 0.01L;
    const auto local = liquid.Solve(h, 0.4L * h / 2.0L, kNoStart);
    const Real scale = 50.0L * std::pow(0.4L / h, Real{n}) / h;  // K (U/h)^n / h
    EXPECT_LT(std::fabs(static_cast<double>(local.gradient / scale)), 1e-13) << "n " << n;
    EXPECT_GT(static_cast<double>(liquid.Solve(h, 0.4L * h * 0.45L, kNoStart).gradient), 0.0);
    EXPECT_LT(static_cast<double>(liquid.Solve(h, 0.4L * h * 0.55L, kNoStart).gradient), 0.0);
  }
}

// With the stress vanishing inside the gap, not far outside it, toward the drag flow and toward a
// pure pressure flow, the gradient meets the closed form far inside what the grid resolves:
// for a chosen c the wall speed fixes A = -U / [Phi(H - c) - Phi(-c)], G = sgn(A) K |A|^n and
// Q = U H + A {(H - c)[Phi(H - c) - Phi(-c)] - [Omega(H - c) - Omega(-c)]}.
TEST(PowerLawFlowTest, GradientMeetsTheClosedFormWhereverTheStressVanishes) {
  const Real h = 0.013L;
  const Real k = 50.0L;
  const Real u = 0.4;  // the double the relation holds
  for (const double n : {0.3, 0.45, 0.7, 1.5}) {
    const Real s = 1.0L / Real{n};
    const auto phi = [&](Real z) { return std::pow(std::fabs(z), s + 1) / (s + 1); };
    const auto omega = [&](Real z) {
      return (z < 0 ? -1.0L : 1.0L) * std::pow(std::fabs(z), s + 2) / (s + 2);
    };
    const PowerLawRelation liquid(n, static_cast<double>(k), static_cast<double>(u));
    const Real scale = k * std::pow(u / h, Real{n}) / h;  // K (U/H)^n / H
    for (const Real zeta : {-40.0L, -16.5L, -15.5L, -3.0L, -0.6L, -0.45L, -0.02L, 0.02L, 0.45L,
                            0.55L, 1.0L, 3.0L, 6.0L, 15.5L, 16.5L, 40.0L}) {
      const Real c = (0.5L + 1.0L / zeta) * h;
      const Real d = phi(h - c) - phi(-c);
      const Real a = -u / d;
      const Real g = (a < 0 ? -1.0L : 1.0L) * k * std::pow(std::fabs(a), Real{n});
      const Real q = u * h + a * ((h - c) * d - (omega(h - c) - omega(-c)));
      const Real error = std::fabs(liquid.Solve(h, q, kNoStart).gradient - g);
      EXPECT_LT(static_cast<double>(error / (std::fabs(g) + scale)), 1e-14)
          << "n " << n << " zeta " << static_cast<double>(zeta);
    }
  }
}

}  // namespace
}  // namespace orvane::solver
