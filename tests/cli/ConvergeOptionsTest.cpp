#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/cli/CliTestSupport.h"
#include "tests/support/ContinuousModel.h"
#include "tests/support/StartUpState.h"

namespace orvane::cli::test {
namespace {

using orvane::test::ContinuousGap;
using orvane::test::Integrate;
using orvane::test::Real;

// The model with options solved here without the program: the local relation in the form
// A [Phi(H-c) - Phi(-c)] = -U, q = U H + A {(H-c)[Phi(H-c) - Phi(-c)] - [Omega(H-c) - Omega(-c)]}
// by bisection on the zero-stress height, the pressure by the classical Runge-Kutta step on two
// grids with Richardson's correction, and Q by a secant iteration on the meniscus condition
// p(0) = -2 sigma / H(0).
struct Case {
  const char* name;
  Real n;
  Real sigma;      // mN/m
  Real modulus;    // MPa; 0 for a rigid roll
  Real thickness;  // cm
  Real mu;
  std::vector<std::string> args;
};

struct Reference {
  Real q;
  Real pmax;
  Real xPmax;
};

class ReferenceModel {
 public:
  explicit ReferenceModel(const Case& c) : c_(c), s_(orvane::test::StartUpState()) {
    s_.Mu = static_cast<double>(c.mu);
    compliance_ = c.modulus > 0 ? c.thickness / (c.modulus * 1e6L) : 0;
    capillary_ = 2 * c.sigma * 1e-3L * 100;  // 2 sigma in Pa.cm
  }

  // G at gap h for flux q.
  Real Gradient(Real h, Real q) const {
    const Real u = s_.U;
    if (c_.n == 1) return 6 * Real{s_.Mu} * u / (h * h) - 12 * Real{s_.Mu} * q / (h * h * h);
    const Real s = 1 / c_.n;
    // |z|^e by logarithms, a third of the time of powl.
    const auto power = [](Real z, Real e) {
      return z == 0 ? Real{0} : std::exp2(e * std::log2(std::fabs(z)));
    };
    const auto phi = [&](Real z) { return power(z, s + 1) / (s + 1); };
    const auto omega = [&](Real z) { return (z < 0 ? -1 : 1) * power(z, s + 2) / (s + 2); };
    // The flux for a zero-stress height c = h (1/2 + 1/w), falling as w grows.
    const auto flux = [&](Real w) {
      const Real cc = h * (0.5L + 1 / w);
      const Real d = phi(h - cc) - phi(-cc);
      const Real a = -u / d;
      return u * h + a * ((h - cc) * d - (omega(h - cc) - omega(-cc)));
    };
    const bool thinner = q > u * h / 2;  // the gradient is negative: c below the middle
    Real lo = thinner ? -64.0L : 1e-13L;
    Real hi = thinner ? -1e-13L : 64.0L;
    for (int i = 0; i < 66; ++i) {
      const Real mid = (lo + hi) / 2;
      (flux(mid) > q ? lo : hi) = mid;
    }
    const Real w = (lo + hi) / 2;
    const Real cc = h * (0.5L + 1 / w);
    const Real a = -u / (phi(h - cc) - phi(-cc));
    return (a < 0 ? -1 : 1) * Real{s_.Mu} * power(a, c_.n);
  }

  Real RigidGap(Real x) const { return ContinuousGap(s_, x); }

  // p(0) - p_men, and the pressure peak, for flux q.
  Real Residual(Real q, Reference* peak = nullptr) const {
    // The closed form makes a Newtonian liquid cheap enough for a grid fine against a soft
    // cover's stiffness.
    const int steps = c_.n == 1 ? 12000 : 1500;
    const Real coarse = Ode(q, steps, nullptr);
    const Real fine = Ode(q, 2 * steps, peak);
    return fine + (fine - coarse) / 15 + capillary_ / (RigidGap(0) + fine * compliance_);
  }

  Reference Solve() const {
    // The Newtonian rigid flow to start from.
    const Real i2 = Integrate([&](Real x) { return 1 / std::pow(RigidGap(x), 2); }, 0, s_.L);
    const Real i3 = Integrate([&](Real x) { return 1 / std::pow(RigidGap(x), 3); }, 0, s_.L);
    Real q0 = s_.U * i2 / (2 * i3);
    Real q1 = q0 * 1.01L;
    Real f0 = Residual(q0);
    Real f1 = Residual(q1);
    for (int i = 0; i < 40 && std::fabs(q1 - q0) > 1e-13L * q1; ++i) {
      const Real next = q1 - f1 * (q1 - q0) / (f1 - f0);
      q0 = q1;
      f0 = f1;
      q1 = next;
      f1 = Residual(q1);
    }
    Reference result{q1, 0, 0};
    Residual(q1, &result);
    return result;
  }

 private:
  // p(0) by the classical fourth-order Runge-Kutta step from the nip; the peak from the grid's
  // largest pressure and the zero of the gradient next to it (secant on the local cubic).
  Real Ode(Real q, int steps, Reference* peak) const {
    const Real h = -Real{s_.L} / steps;
    const auto slope = [&](Real x, Real p) { return Gradient(RigidGap(x) + p * compliance_, q); };
    Real p = 0;
    Real best = 0;
    Real bestX = s_.L;
    for (int i = steps; i > 0; --i) {
      const Real x = i * Real{s_.L} / steps;
      const Real k1 = slope(x, p);
      const Real k2 = slope(x + h / 2, p + h * k1 / 2);
      const Real k3 = slope(x + h / 2, p + h * k2 / 2);
      const Real k4 = slope(x + h, p + h * k3);
      const Real next = p + h * (k1 + 2 * k2 + 2 * k3 + k4) / 6;
      if (peak && slope(x, p) < 0 && slope(x + h, next) >= 0) {
        // The pressure in the cell by the Hermite cubic; the peak where the gap is twice the
        // coat, by bisection.
        const Real ga = slope(x, p) * h;
        const Real gb = slope(x + h, next) * h;
        const Real c2 = 3 * (next - p) - 2 * ga - gb;
        const Real c3 = 2 * (p - next) + ga + gb;
        Real lo = 0;
        Real hi = 1;
        for (int j = 0; j < 100; ++j) {
          const Real t = (lo + hi) / 2;
          const Real pt = p + t * (ga + t * (c2 + t * c3));
          (RigidGap(x + t * h) + pt * compliance_ < 2 * q / s_.U ? lo : hi) = t;
        }
        const Real t = (lo + hi) / 2;
        best = p + t * (ga + t * (c2 + t * c3));
        bestX = x + t * h;
      }
      p = next;
    }
    if (peak) *peak = {q, best, bestX};
    return p;
  }

  Case c_;
  solver::CalculationState s_;
  Real compliance_;
  Real capillary_;
};

// The printed converged value, and one unit of its last printed digit.
struct Printed {
  Real value;
  Real lastDigit;
};

Printed PrintedValue(const std::string& out, const std::string& name) {
  const auto at = out.find(name + " = ");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << name << " in\n" << out;
    return {0, 1};
  }
  const std::string text = out.substr(at + name.size() + 3,
                                      out.find(' ', at + name.size() + 3) - (at + name.size() + 3));
  const auto mantissa = text.substr(0, text.find_first_of("eE"));
  const auto point = mantissa.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = text.find_first_of("eE") == std::string::npos
                           ? 0
                           : std::stoi(text.substr(text.find_first_of("eE") + 1));
  return {std::stold(text), std::pow(10.0L, exponent - decimals)};
}

// converge with options meets the model solved independently within the digits it prints,
// across shear-thinning and thickening liquids, capillary numbers far below and above one and
// covers from 1 to 50 MPa.
TEST(ConvergeOptionsTest, ConvergedValuesMeetAnIndependentSolutionOfTheModel) {
  const std::vector<Case> cases = {
      {"n 0.3", 0.3L, 0, 0, 0, 50, {"--n", "0.3"}},
      {"n 0.6, sigma 72, low Ca",
       0.6L,
       72,
       0,
       0,
       0.05L,
       {"--n", "0.6", "--sigma", "72", "--mu", "0.05"}},
      {"n 1.5, sigma 30, high Ca", 1.5L, 30, 0, 0, 50, {"--n", "1.5", "--sigma", "30"}},
      {"cover 1 MPa, sigma 30",
       1,
       30,
       1,
       1,
       50,
       {"--sigma", "30", "--cover-modulus", "1", "--cover-thickness", "10"}},
      {"cover 50 MPa, n 0.7, sigma 72",
       0.7L,
       72,
       50,
       0.5L,
       50,
       {"--n", "0.7", "--sigma", "72", "--cover-modulus", "50", "--cover-thickness", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = RunConverge(c.args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const Reference reference = ReferenceModel(c).Solve();
    const Real u = orvane::test::StartUpState().U;
    // The reference is good to about 1e-10 of each value; converge prints at most 12 digits.
    const auto check = [&](const std::string& name, Real expected) {
      const Printed printed = PrintedValue(outcome.out, name);
      EXPECT_LE(std::fabs(printed.value - expected),
                std::max(printed.lastDigit, 1e-10L * std::fabs(expected)))
          << name << " printed " << static_cast<double>(printed.value) << " reference "
          << static_cast<double>(expected);
    };
    check("Q (mm2/s)", reference.q * 100);
    check("Hp (mm)", reference.q / u * 10);
    check("Pmax (Pa)", reference.pmax);
    check("x(Pmax) (mm)", reference.xPmax * 10);
  }
}

}  // namespace
}  // namespace orvane::cli::test
