#include "report/ResultGrid.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "solver/Inputs.h"

namespace orvane::report {

namespace {

long double Step(bool mm) {
  return mm ? 0.01L : 0.001L;
}

// A place on the grid as the X column prints it.
std::string Place(long double value, bool mm) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", mm ? 2 : 3, value);
  return text;
}

}  // namespace

std::optional<ReadError> GridFault(const ResultFileData& data) {
  if (data.table.empty()) return std::nullopt;
  const bool mm = data.unitMm;
  const long double step = Step(mm);
  for (std::size_t i = 0; i < data.table.size(); ++i) {
    const long double expected = static_cast<long double>(i) * step;
    if (std::fabs(data.table[i].X - expected) > step / 100) {
      return ReadError{data.tableLine + i, "x = " + Place(expected, mm) + ", one grid step (" +
                                               Place(step, mm) + ") after the line before"};
    }
  }
  const int decimals = solver::ConditionForm(solver::kInputs[0], solver::UnitOf(mm)).decimals;
  const long double room = 0.5L * std::pow(10.0L, -decimals) + step / 2;
  const long double last = static_cast<long double>(data.table.size() - 1) * step;
  if (std::fabs(last - data.conditions[0]) > room) {
    return ReadError{data.tableLine + data.table.size(),
                     "the table to end at the bead width " + Place(data.conditions[0], mm) +
                         " (it ends at x = " + Place(last, mm) + ")"};
  }
  return std::nullopt;
}

}  // namespace orvane::report
