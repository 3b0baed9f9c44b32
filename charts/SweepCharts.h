#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "charts/ChartData.h"
#include "solver/ScalarResults.h"

// The charts of a study: each summary value against the first varied input, one curve per
// value of the second.
namespace orvane::charts {

struct SweepCase {
  bool ok = false;
  // In internal units (cm, cm2/s, Pa).
  solver::ScalarResults results;
  std::int64_t passes = 0;
};

struct SweepInput {
  std::string name;  // as the option names it
  std::string unit;  // in which its values are typed
  std::vector<double> values;
  std::vector<std::string> texts;  // as typed, for legends
};

struct SweepLayout {
  std::vector<SweepInput> varied;  // one or two
  bool unitMm = true;
  bool withPasses = false;  // also draw the shooting passes of each case
};

// `cases` in case order, the second input varying fastest. Points are drawn in increasing order
// of the first input whatever order it was given in; a failed case leaves a gap in its curve
// and is counted in a note.
Figure SweepFigure(const SweepLayout& layout, const std::vector<SweepCase>& cases);

}  // namespace orvane::charts
