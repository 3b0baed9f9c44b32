#pragma once

#include <vector>

#include "charts/ChartData.h"

// Contour lines of a map (marching squares between the cases, no smoothing: the lines stay
// where the computed values put them).
namespace orvane::charts {

// Round levels (1, 2 or 5 times a power of ten apart, about six) strictly between `low` and
// `high`; none when they are equal.
std::vector<double> ContourLevels(double low, double high);

// Levels at 1, 2 and 5 times the powers of ten strictly between `low` and `high` (positive),
// for values coloured by their logarithm; only the powers when that makes more than a dozen.
std::vector<double> DecadeLevels(double low, double high);

// The lines at `levels` through the map's cases, straight between the crossings found on the
// sides of each cell of four cases that all finished; positions are interpolated on the axes'
// scales. One curve, a break before each line; named by the caller.
Curve ContourLines(const MapCells& map, const std::vector<double>& levels, bool logX, bool logY);

}  // namespace orvane::charts
