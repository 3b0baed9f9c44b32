#pragma once

#include <optional>
#include <vector>

// How a study's values are best put on an axis, decided from the values alone.
namespace orvane::charts {

// Positive values whose largest is more than `factor` times their smallest. Over more than two
// decades (the default) a linear axis would crowd all but the top decade into its first tick.
bool SpansDecades(const std::vector<double>& values, double factor = 100.0);

// The value of finite `values` that differ only by rounding (relative spread below 1e-12);
// none when they vary more, or when there are none. A plot of them would blow the last digit
// up into a steep curve.
std::optional<double> RoundingFlatValue(const std::vector<double>& values);

// The borders of the cells around `centres` (increasing) on a linear or logarithmic axis:
// halfway between neighbours, and as far outside the ends as the halfway points inside them.
std::vector<double> CellEdges(const std::vector<double>& centres, bool log);

// A round step (1, 2 or 5 times a power of ten) that cuts `span` into about `parts` pieces.
double RoundStep(double span, int parts);

}  // namespace orvane::charts
