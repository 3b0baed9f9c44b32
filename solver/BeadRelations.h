#pragma once

#include "solver/CalculationState.h"

// The relations of the lubrication model of the bead. Each is evaluated in extended precision
// and rounded to double where its result is stored.
namespace orvane::solver {

// Gap between roll and rod at position x of a bead of width l ending at the nip x = l.
double GapHeight(double l, double h0, double r1, double r2, double x);

struct Flow {
  double Q = 0.0;
  double Hp = 0.0;
  double HpRatio = 0.0;
};

// Q, Hp and HpRatio from the nip pressure gradient g.
Flow FlowFromNipGradient(const CalculationState& state, double g);
void SetFlowFromNipGradient(CalculationState& state, double g);

// The nip's width sqrt(2 H0 R), R = R1 R2 / (R1 + R2), where the gap has doubled; 0 when the gap
// or a radius is not positive.
long double NipWidth(double h0, double r1, double r2);

// One hundredth of the pressure-gradient scale 6*Mu*U/H0^2.
double ShootingStep(const CalculationState& state);

// Pressure gradient 6 Mu U (h - 2 Hp) / h^3 at gap h for the current Hp.
double GradientAtGap(const CalculationState& state, double h);

// Velocity across the gap h at eleven heights from the film, for gradient dpdx.
VelocityProfile VelocityAcrossGap(const CalculationState& state, double h, double dpdx);

}  // namespace orvane::solver
