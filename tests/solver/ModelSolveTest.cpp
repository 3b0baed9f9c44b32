#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solver/BeadLoad.h"
#include "solver/DeriveProfiles.h"
#include "solver/GridSolution.h"
#include "solver/ModelSolve.h"
#include "solver/SolverErrors.h"
#include "tests/support/CompliantBead.h"
#include "tests/support/ContinuousModel.h"
#include "tests/support/StartUpState.h"

namespace orvane::solver {
namespace {

using test::ContinuousGap;
using test::Integrate;
using test::Real;
using test::StartUpState;

CalculationState WithOptions(CalculationState s, const ModelOptions& model, int refinement = 1) {
  s.Model = model;
  s.Settings.refinement = refinement;
  SolveWithOptions(s);
  return s;
}

// sigma in mN/m as N/m = 1e-3, over cm as m = 1e-2: Pa.cm.
Real SigmaPaCm(double sigmaMilliNewton) {
  return Real{sigmaMilliNewton} * 1e-3L * 100.0L;
}

// Newtonian, rigid: int G dx = p(L) - p(0) = 2 sigma / H(0) with G = 6 mu U / H^2 - 12 mu Q / H^3
// gives Q = U I2 / (2 I3) - sigma / (6 mu H(0) I3), I_k the integral of H^-k over the bead.
TEST(ModelSolveTest, NewtonianCapillaryFlowMatchesTheQuadratureFormula) {
  CalculationState smallGap = StartUpState();
  smallGap.H0 = 0.002;
  CalculationState shortBead = StartUpState();
  shortBead.L = 1.0;
  shortBead.U = 5.0;
  shortBead.Mu = 0.05;  // a high capillary number's opposite: surface tension matters
  for (const CalculationState& inputs : {StartUpState(), smallGap, shortBead}) {
    const auto gap = [&](Real x) { return ContinuousGap(inputs, x); };
    const Real i2 = Integrate([&](Real x) { return 1 / (gap(x) * gap(x)); }, 0, inputs.L);
    const Real i3 = Integrate([&](Real x) { return 1 / (gap(x) * gap(x) * gap(x)); }, 0, inputs.L);
    for (const double sigma : {0.0, 30.0, 72.0}) {
      ModelOptions model;
      model.surfaceTension = sigma;
      const CalculationState s = WithOptions(inputs, model);
      const Real h0 = gap(0);
      const Real expected =
          Real{inputs.U} * i2 / (2 * i3) - SigmaPaCm(sigma) / (6 * inputs.Mu * h0 * i3);
      const std::string where =
          "H0 " + std::to_string(inputs.H0) + " sigma " + std::to_string(sigma);
      EXPECT_NEAR(s.results.Q / static_cast<double>(expected), 1.0, 1e-10) << where;
      EXPECT_NEAR(s.ModelOut.meniscusPressure, static_cast<double>(-2 * SigmaPaCm(sigma) / h0),
                  1e-9 * (1 + std::fabs(s.ModelOut.meniscusPressure)))
          << where;
      EXPECT_NEAR(s.P[0], s.ModelOut.meniscusPressure, 1e-9 * s.results.Pmax) << where;
      EXPECT_EQ(s.P[s.N], 0.0);
    }
  }
}

// Water at a low capillary number: the meniscus's suction outweighs the drag's pressure all along
// the bead, so that the largest pressure is the nip's zero, or pulls the flow rate of the same
// formula below zero, where no coat forms and the run says so with its Ca.
TEST(ModelSolveTest, LowCapillaryNumbersGiveTheFormulasFlowOrTheirCause) {
  struct Case {
    double u;
    bool coats;
  };
  for (const Case& c : {Case{1.0, true}, Case{0.5, true}, Case{0.1, false}}) {
    CalculationState inputs = StartUpState();
    inputs.U = c.u;
    inputs.Mu = 0.001;
    const auto gap = [&](Real x) { return ContinuousGap(inputs, x); };
    const Real i2 = Integrate([&](Real x) { return 1 / (gap(x) * gap(x)); }, 0, inputs.L);
    const Real i3 = Integrate([&](Real x) { return 1 / (gap(x) * gap(x) * gap(x)); }, 0, inputs.L);
    const Real expected =
        Real{inputs.U} * i2 / (2 * i3) - SigmaPaCm(72.0) / (6 * inputs.Mu * gap(0) * i3);
    ModelOptions model;
    model.surfaceTension = 72.0;
    const std::string where = "U " + std::to_string(c.u);
    ASSERT_EQ(expected > 0, c.coats) << where;
    if (!c.coats) {
      // Ca = 0.001 Pa.s * 0.001 m/s / 0.072 N/m.
      EXPECT_THROW(
          try { WithOptions(inputs, model); } catch (const SolverError& e) {
            EXPECT_NE(
                std::string(e.what()).find("suction exceeds the film's drag at Ca = 1.39e-05"),
                std::string::npos)
                << e.what();
            throw;
          },
          SolverError);
      continue;
    }
    const CalculationState s = WithOptions(inputs, model);
    EXPECT_NEAR(s.results.Q / static_cast<double>(expected), 1.0, 1e-9) << where;
    EXPECT_EQ(s.results.Pmax, 0.0) << where;
    EXPECT_EQ(s.results.XPmax, inputs.L) << where;
    EXPECT_EQ(s.PRatio[0], -1.0) << where;
  }
}

// A stiff cover moves Q by a first-order amount in the compliance t / E. The slope is found in
// the test from the rigid Newtonian pressure p_r (a fine cumulative trapezoid of the closed-form
// gradient): with H = H_r + d p_r, the condition int G dx = 0 gives
// dQ/dd = int p_r (3 Q / H^4 - U / H^3) dx / I3.
TEST(ModelSolveTest, StiffCoverCorrectionScalesAsOneOverTheModulus) {
  const CalculationState inputs = StartUpState();
  ModelOptions flowIndexOne;
  flowIndexOne.flowIndex = 1.0;
  const double qRigid = WithOptions(inputs, flowIndexOne).results.Q;
  const auto gap = [&](Real x) { return ContinuousGap(inputs, x); };
  const Real i2 = Integrate([&](Real x) { return 1 / (gap(x) * gap(x)); }, 0, inputs.L);
  const Real i3 = Integrate([&](Real x) { return 1 / (gap(x) * gap(x) * gap(x)); }, 0, inputs.L);
  const Real q = Real{inputs.U} * i2 / (2 * i3);
  const Real mu = inputs.Mu;
  const Real u = inputs.U;
  const int steps = 400000;
  const Real dx = Real{inputs.L} / steps;
  Real p = 0;
  Real slope = 0;
  const auto weight = [&](Real x) {
    const Real h = gap(x);
    return (3 * q / h - u) / (h * h * h);
  };
  const auto gradient = [&](Real x) {
    const Real h = gap(x);
    return 6 * mu * u / (h * h) - 12 * mu * q / (h * h * h);
  };
  for (int i = steps; i > 0; --i) {
    const Real xb = i * dx;
    const Real xa = (i - 1) * dx;
    const Real pa = p - dx * (gradient(xa) + gradient(xb)) / 2;
    slope += dx * (p * weight(xb) + pa * weight(xa)) / 2;
    p = pa;
  }
  slope /= i3;
  const double thickness = 1.0;  // cm
  std::vector<double> scaled;
  for (const double modulus : {500.0, 1000.0, 2000.0}) {
    ModelOptions cover;
    cover.coverModulus = modulus;
    cover.coverThickness = thickness;
    const double q1 = WithOptions(inputs, cover).results.Q;
    const double compliance = thickness / (modulus * 1e6);
    scaled.push_back((q1 - qRigid) / compliance);
    EXPECT_GT(q1, qRigid) << "the bead's pressure opens the gap";
  }
  for (const double s : scaled) EXPECT_NEAR(s / static_cast<double>(slope), 1.0, 0.02);
  // The leftover is second order: halving the compliance halves its share.
  EXPECT_NEAR((scaled[1] - scaled[2]) / (scaled[0] - scaled[1]), 0.5, 0.05);
}

// Gill's step is fourth order; at the nip the gap is even in the distance from it, so the odd
// derivatives that the leading error term of a quadrature-like sum carries vanish there and the
// observed order may be higher still. Each halving must cut the error at least 14-fold.
TEST(ModelSolveTest, EachOptionConvergesAtLeastAtFourthOrder) {
  struct Case {
    const char* name;
    double h0;
    ModelOptions model;
    bool checkQ;  // Q's own error is above rounding
  };
  ModelOptions shearThinning;
  shearThinning.flowIndex = 0.5;
  ModelOptions capillary;
  capillary.surfaceTension = 72.0;
  ModelOptions cover;
  cover.coverModulus = 20.0;
  cover.coverThickness = 1.0;
  for (const Case& c :
       {Case{"power law", 0.003, shearThinning, false}, Case{"capillary", 0.002, capillary, false},
        Case{"cover", 0.003, cover, true}}) {
    CalculationState inputs = StartUpState();
    inputs.H0 = c.h0;
    std::vector<ScalarResults> grids;
    for (const int refinement : {1, 2, 4}) {
      grids.push_back(WithOptions(inputs, c.model, refinement).results);
    }
    const auto ratio = [&](double ScalarResults::*field) {
      return std::fabs((grids[0].*field - grids[1].*field) / (grids[1].*field - grids[2].*field));
    };
    EXPECT_GT(ratio(&ScalarResults::Pmax), 14.0) << c.name;
    EXPECT_LT(ratio(&ScalarResults::Pmax), 80.0) << c.name;
    if (c.checkQ) {
      EXPECT_GT(ratio(&ScalarResults::Q), 14.0) << c.name;
      EXPECT_LT(ratio(&ScalarResults::Q), 80.0) << c.name;
    }
  }
}

// A soft cover under a strong meniscus suction over a small gap cannot stay open: the meniscus
// gap H(0) = H_r(0) - 2 sigma t / (E H(0)) has no positive root once H_r(0)^2 < 8 sigma t / E.
TEST(ModelSolveTest, AGapThatClosesIsAFailureWithItsCause) {
  CalculationState inputs = StartUpState();
  inputs.L = 0.05;
  inputs.H0 = 0.001;
  ModelOptions model;
  model.surfaceTension = 72.0;
  model.coverModulus = 1.0;
  model.coverThickness = 1.0;
  try {
    WithOptions(inputs, model);
    ADD_FAILURE() << "a closed gap gave a number";
  } catch (const SolverError& error) {
    EXPECT_NE(std::string(error.what()).find("gap closes"), std::string::npos) << error.what();
  }
}

// Once dx 12 mu U t / (E H0^3) exceeds a few units a single explicit step per cell amplifies
// errors near the nip; the run must still give the model's answer, as an integration whose steps
// follow its own error finds it, or refuse with that figure.
TEST(ModelSolveTest, SoftCoversGiveTheAnswerOfAnAdaptiveIntegration) {
  struct Case {
    const char* name;
    double h0, modulus, thickness, sigma;
  };
  const Case cases[] = {
      {"figure 24", 0.001, 10.0, 1.0, 0.0},
      {"figure 48", 0.001, 5.0, 1.0, 0.0},
      {"figure 48 with a meniscus", 0.001, 5.0, 1.0, 30.0},
      {"figure 2.4", 0.001, 100.0, 1.0, 72.0},
      {"stiff cover, wide gap", 0.01, 1.0, 0.5, 0.0},
  };
  for (const Case& c : cases) {
    CalculationState inputs = StartUpState();
    inputs.H0 = c.h0;
    ModelOptions model;
    model.coverModulus = c.modulus;
    model.coverThickness = c.thickness;
    if (c.sigma > 0.0) model.surfaceTension = c.sigma;
    inputs.Model = model;
    const auto reference = test::CompliantSolution(inputs);
    ASSERT_TRUE(reference) << c.name;
    const CalculationState run = WithOptions(inputs, model);
    EXPECT_NEAR(run.results.HpRatio / reference->hpRatio, 1.0, 1e-6) << c.name;
    EXPECT_NEAR(run.results.Pmax / reference->pmax, 1.0, 1e-5) << c.name;
  }
}

// Beyond what sub-steps can follow the run refuses, giving the figure and what lowers it.
TEST(ModelSolveTest, ACoverTooSoftForTheGapIsRefusedWithItsFigure) {
  CalculationState inputs = StartUpState();
  inputs.H0 = 0.001;
  ModelOptions model;
  model.coverModulus = 0.1;
  model.coverThickness = 1.0;
  try {
    WithOptions(inputs, model);
    ADD_FAILURE() << "so soft a cover gave a number";
  } catch (const SolverError& error) {
    // 0.001 cm * 12 * 50 Pa.s * 0.4 cm/s * 1 cm / (1e5 Pa * 1e-9 cm^3) = 2400.
    const std::string text = error.what();
    EXPECT_NE(text.find("is 2.4e+03"), std::string::npos) << text;
    EXPECT_NE(text.find("a stiffer or thinner cover or a wider gap H0"), std::string::npos) << text;
  }
}

// A state with no option solves the legacy model, bit for bit.
TEST(ModelSolveTest, NoOptionIsTheLegacyModel) {
  const CalculationState inputs = StartUpState();
  ASSERT_FALSE(inputs.Model.Active());
  CalculationState legacy = inputs;
  SolvePressure(legacy);
  DeriveProfiles(legacy);
  legacy.results.W = LoadOnRod(legacy);  // the load is the one answer the stages add
  CalculationState dispatched = inputs;
  SolveModel(dispatched);
  EXPECT_EQ(dispatched.results, legacy.results);
  EXPECT_EQ(dispatched.Passes, legacy.Passes);
}

}  // namespace
}  // namespace orvane::solver
