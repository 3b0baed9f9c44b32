#include "report/ExitGrid.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace orvane::report {

namespace {

// A place as the X column prints it.
std::string Place(long double value, bool mm) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", mm ? 2 : 3, value);
  return text;
}

}  // namespace

std::optional<ReadError> ExitGridFault(const ResultFileData& data) {
  if (data.table.empty()) return std::nullopt;
  const bool mm = data.unitMm;
  const long double step = mm ? 0.01L : 0.001L;
  // The cells are the bead width over a whole number of steps, a little off the standard step;
  // the lines before the last tell their length to a print unit over their count.
  const long double room = step * 0.75L;
  const std::size_t last = data.table.size() - 1;
  const long double cell =
      last > 1 ? (data.table[last - 1].X - data.table[0].X) / static_cast<long double>(last - 1)
               : step;
  for (std::size_t i = 0; i < last; ++i) {
    const long double x = data.table[i].X;
    const long double expected = static_cast<long double>(i) * cell;
    if (std::fabs(x - expected) > room) {
      return ReadError{data.tableLine + i, "x = " + Place(expected, mm) + ", one grid step (" +
                                               Place(step, mm) + ") after the line before"};
    }
  }
  const long double end = data.table[last].X;
  const long double before = last > 0 ? data.table[last - 1].X : 0.0L;
  if (end < data.conditions[0] || end < before || end - before > step * 1.5L) {
    return ReadError{data.tableLine + last, "the exit past the nip, at most one grid step (" +
                                                Place(step, mm) + ") after the line before"};
  }
  return std::nullopt;
}

}  // namespace orvane::report
