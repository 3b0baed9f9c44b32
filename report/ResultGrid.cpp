#include "report/ResultGrid.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "report/ExitGrid.h"
#include "report/ResultColumns.h"
#include "solver/FloatingPoint.h"
#include "solver/Grid.h"
#include "solver/Inputs.h"

namespace orvane::report {

namespace {

using Ext = long double;

long double Step(bool mm) {
  return mm ? 0.01L : 0.001L;
}

// A place on the grid as the X column prints it.
std::string Place(long double value, bool mm) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", mm ? 2 : 3, value);
  return text;
}

// The stored x of grid point i of n for bead width l (cm), as the solve that wrote the file
// placed it: the legacy pass counts back from the bead's end, the model options' grid divides
// the bead into equal cells and ends on L itself.
double GridX(double l, std::int32_t i, std::int32_t n, bool model) {
  if (model) {
    if (i == n) return l;
    return solver::Store(static_cast<Ext>(i) * solver::Divide(Ext{l}, static_cast<Ext>(n)));
  }
  return solver::Store(Ext{l} - static_cast<Ext>(n - i) * solver::kGridStep);
}

// The value of a printed x, as the reader takes it.
double PrintedValue(double x, bool mm) {
  const std::string text = XColumnText(x, mm, '.');
  const std::size_t start = text.find_first_not_of(' ');
  double value = 0.0;
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

// How many lines the table prints as the grid of width l does.
std::size_t MatchingLines(const ResultFileData& data, double l, bool model) {
  const auto n = static_cast<std::int32_t>(data.table.size() - 1);
  const Ext room = Step(data.unitMm) / 100;
  for (std::int32_t i = 0; i <= n; ++i) {
    const double printed = PrintedValue(GridX(l, i, n, model), data.unitMm);
    if (std::fabs(data.table[static_cast<std::size_t>(i)].X - Ext{printed}) > room) {
      return static_cast<std::size_t>(i);
    }
  }
  return data.table.size();
}

// The stored xs round to the step alike for every width but those within a few units in the
// last place of a half step: there the rounding of each x to a double and to 18 digits decides.
constexpr int kTieUlps = 8;

// The widths (cm) that may have written a table of n steps: one clear of the half steps, which
// prints every x on its step, and each double around the two half steps that rounds to n.
std::vector<double> Widths(std::int32_t n) {
  std::vector<double> widths = {solver::Store(static_cast<Ext>(n) * solver::kGridStep)};
  for (const Ext half : {-0.5L, 0.5L}) {
    const Ext centre = (static_cast<Ext>(n) + half) * solver::kGridStep;
    if (centre < 0.0L) continue;
    double l = solver::Store(centre);
    for (int k = 0; k < kTieUlps; ++k) l = std::nextafter(l, 0.0);
    for (int k = 0; k <= 2 * kTieUlps; ++k, l = std::nextafter(l, 1.0e300)) {
      if (solver::GridLastIndex(l) == n) widths.push_back(l);
    }
  }
  return widths;
}

std::optional<ReadError> PlaceFault(const ResultFileData& data) {
  const bool model = data.model.Active();
  const auto n = static_cast<std::int32_t>(data.table.size() - 1);
  const std::vector<double> widths = Widths(n);
  // The width that prints most lines tells the first line none of them prints.
  double closest = widths.front();
  std::size_t longest = 0;
  for (const double l : widths) {
    const std::size_t lines = MatchingLines(data, l, model);
    if (lines == data.table.size()) return std::nullopt;
    if (lines > longest) {
      longest = lines;
      closest = l;
    }
  }
  const bool mm = data.unitMm;
  const auto i = static_cast<std::int32_t>(longest);
  const double expected = PrintedValue(GridX(closest, i, n, model), mm);
  return ReadError{data.tableLine + longest, "x = " + Place(expected, mm) + ", one grid step (" +
                                                 Place(Step(mm), mm) + ") after the line before"};
}

}  // namespace

std::optional<ReadError> GridFault(const ResultFileData& data) {
  if (data.model.exit != solver::ExitCondition::kNip) return ExitGridFault(data);
  if (data.table.empty()) return std::nullopt;
  if (auto fault = PlaceFault(data)) return fault;
  const bool mm = data.unitMm;
  const long double step = Step(mm);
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
