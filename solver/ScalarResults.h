#pragma once

namespace orvane::solver {

// The scalar answers of a solve, in internal units (cm2/s, cm, -, Pa, cm, N/m): one type that
// the state, a study's case, a grid study and a read result file all hold and pass whole.
struct ScalarResults {
  double Q = 0.0;
  double Hp = 0.0;
  double HpRatio = 0.0;
  double Pmax = 0.0;
  double XPmax = 0.0;
  // The load the bead puts on the rod, the integral of p over the bead, in N per metre of
  // width. The result file does not hold it: a read file has it from its pressure table.
  double W = 0.0;

  bool operator==(const ScalarResults&) const = default;
};

}  // namespace orvane::solver
