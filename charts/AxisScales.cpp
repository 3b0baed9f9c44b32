#include "charts/AxisScales.h"

#include <algorithm>
#include <cmath>

namespace orvane::charts {

namespace {

constexpr double kRoundingSpread = 1e-12;

}  // namespace

bool SpansDecades(const std::vector<double>& values, double factor) {
  double low = INFINITY;
  double high = 0.0;
  for (const double v : values) {
    if (!std::isfinite(v)) continue;
    if (v <= 0) return false;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  return high > factor * low;
}

std::optional<double> RoundingFlatValue(const std::vector<double>& values) {
  double low = INFINITY;
  double high = -INFINITY;
  for (const double v : values) {
    if (!std::isfinite(v)) continue;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (low > high) return std::nullopt;
  const double largest = std::max(std::fabs(low), std::fabs(high));
  if (high - low > kRoundingSpread * largest) return std::nullopt;
  return low + (high - low) / 2;
}

std::vector<double> CellEdges(const std::vector<double>& centres, bool log) {
  const auto to = [log](double v) { return log ? std::log10(v) : v; };
  const auto from = [log](double t) { return log ? std::pow(10.0, t) : t; };
  const std::size_t n = centres.size();
  if (n == 0) return {};
  if (n == 1) {
    const double c = centres.front();
    const double half = log ? 0.1 : (c == 0 ? 0.5 : std::fabs(c) * 0.05);
    return {from(to(c) - half), from(to(c) + half)};
  }
  std::vector<double> edges(n + 1);
  for (std::size_t i = 1; i < n; ++i) edges[i] = from((to(centres[i - 1]) + to(centres[i])) / 2);
  edges[0] = from(2 * to(centres[0]) - to(edges[1]));
  edges[n] = from(2 * to(centres[n - 1]) - to(edges[n - 1]));
  return edges;
}

double RoundStep(double span, int parts) {
  if (!(span > 0) || parts < 1) return 1.0;
  const double raw = span / parts;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10.0 * power;
}

}  // namespace orvane::charts
