#include "charts/Contours.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "charts/AxisScales.h"

namespace orvane::charts {

namespace {

constexpr int kLevelParts = 6;
constexpr std::size_t kMostDecadeLevels = 12;

// A side of a cell, between two neighbouring cases: along x from (i, j) or along y from it.
using Side = std::size_t;
using Segment = std::pair<Side, Side>;

struct Grid {
  const MapCells& map;
  bool logX;
  bool logY;
  std::size_t ny() const { return map.y.size(); }
  double At(std::size_t i, std::size_t j) const { return map.values[i * ny() + j]; }
  Side AlongX(std::size_t i, std::size_t j) const { return 2 * (i * ny() + j); }
  Side AlongY(std::size_t i, std::size_t j) const { return 2 * (i * ny() + j) + 1; }
};

double Between(double a, double b, double t, bool log) {
  if (!log) return a + t * (b - a);
  return std::pow(10.0, std::log10(a) + t * (std::log10(b) - std::log10(a)));
}

// Where the level crosses the side.
std::pair<double, double> Crossing(const Grid& g, Side side, double level) {
  const std::size_t cell = side / 2;
  const std::size_t i = cell / g.ny();
  const std::size_t j = cell % g.ny();
  const bool alongX = side % 2 == 0;
  const std::size_t i2 = alongX ? i + 1 : i;
  const std::size_t j2 = alongX ? j : j + 1;
  const double t = (level - g.At(i, j)) / (g.At(i2, j2) - g.At(i, j));
  return {Between(g.map.x[i], g.map.x[i2], t, g.logX), Between(g.map.y[j], g.map.y[j2], t, g.logY)};
}

// The pieces of the level's line in the cell from (i, j) to (i + 1, j + 1).
void CellSegments(const Grid& g, std::size_t i, std::size_t j, double level,
                  std::vector<Segment>& out) {
  // Corners and sides counter-clockwise from (i, j): side k runs from corner k to k + 1.
  const std::array<double, 4> v = {g.At(i, j), g.At(i + 1, j), g.At(i + 1, j + 1), g.At(i, j + 1)};
  for (const double value : v) {
    if (!std::isfinite(value)) return;
  }
  const std::array<Side, 4> sides = {g.AlongX(i, j), g.AlongY(i + 1, j), g.AlongX(i, j + 1),
                                     g.AlongY(i, j)};
  std::vector<int> crossed;
  for (int k = 0; k < 4; ++k) {
    if ((v[k] < level) != (v[(k + 1) % 4] < level)) crossed.push_back(k);
  }
  if (crossed.size() == 2) {
    out.emplace_back(sides[crossed[0]], sides[crossed[1]]);
  } else if (crossed.size() == 4) {
    // A saddle: the mean of the corners decides which pair of opposite corners joins.
    const bool firstJoined = ((v[0] + v[1] + v[2] + v[3]) / 4 < level) == (v[0] < level);
    if (firstJoined) {
      out.emplace_back(sides[0], sides[1]);
      out.emplace_back(sides[2], sides[3]);
    } else {
      out.emplace_back(sides[3], sides[0]);
      out.emplace_back(sides[1], sides[2]);
    }
  }
}

// The segments joined where they share a side, each line as the sides it passes.
std::vector<std::deque<Side>> Joined(const std::vector<Segment>& segments) {
  std::multimap<Side, std::size_t> at;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    at.emplace(segments[s].first, s);
    at.emplace(segments[s].second, s);
  }
  std::vector<bool> used(segments.size(), false);
  const auto next = [&](Side side) -> std::optional<std::size_t> {
    const auto [from, to] = at.equal_range(side);
    for (auto it = from; it != to; ++it) {
      if (!used[it->second]) return it->second;
    }
    return std::nullopt;
  };
  const auto other = [&](std::size_t s, Side side) {
    return segments[s].first == side ? segments[s].second : segments[s].first;
  };
  std::vector<std::deque<Side>> lines;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (used[s]) continue;
    used[s] = true;
    std::deque<Side> line = {segments[s].first, segments[s].second};
    while (const auto n = next(line.back())) {
      used[*n] = true;
      line.push_back(other(*n, line.back()));
    }
    while (const auto n = next(line.front())) {
      used[*n] = true;
      line.push_front(other(*n, line.front()));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::vector<double> ContourLevels(double low, double high) {
  if (!(high > low)) return {};
  const double step = RoundStep(high - low, kLevelParts);
  std::vector<double> levels;
  for (double k = std::floor(low / step) + 1; k * step < high; ++k) levels.push_back(k * step);
  return levels;
}

std::vector<double> DecadeLevels(double low, double high) {
  if (!(low > 0) || !(high > low)) return {};
  std::vector<double> levels;
  const auto collect = [&](std::initializer_list<double> steps) {
    levels.clear();
    for (int e = static_cast<int>(std::floor(std::log10(low))); std::pow(10.0, e) < high; ++e) {
      const double power = std::pow(10.0, e);
      for (const double m : steps) {
        if (m * power > low && m * power < high) levels.push_back(m * power);
      }
    }
  };
  collect({1.0, 2.0, 5.0});
  if (levels.size() > kMostDecadeLevels) collect({1.0});
  return levels;
}

Curve ContourLines(const MapCells& map, const std::vector<double>& levels, bool logX, bool logY) {
  Curve curve;
  curve.style = CurveStyle::kContour;
  const Grid g{map, logX, logY};
  if (map.x.size() < 2 || map.y.size() < 2) return curve;
  for (const double level : levels) {
    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 1 < map.x.size(); ++i) {
      for (std::size_t j = 0; j + 1 < map.y.size(); ++j) CellSegments(g, i, j, level, segments);
    }
    for (const auto& line : Joined(segments)) {
      if (!curve.x.empty()) curve.breaks.push_back(curve.x.size());
      for (const Side side : line) {
        const auto [x, y] = Crossing(g, side, level);
        curve.x.push_back(x);
        curve.y.push_back(y);
      }
    }
  }
  return curve;
}

}  // namespace orvane::charts
