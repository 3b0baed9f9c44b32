#include "cli/RunPlots.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace orvane::cli {

namespace {

// Where the profiles across the gap are drawn, as fractions of the bead from the meniscus:
// upstream the film drags a layer forward over a backflow, which turns into plain drag
// flow only close to the nip.
constexpr std::array<double, 6> kProfilePlaces = {0.0, 0.5, 0.8, 0.9, 0.95, 1.0};
// Heights, as profile indices from the film (0) to the rod (10), of the curves along the bead.
constexpr std::array<int, 4> kAlongHeights = {2, 5, 7, 9};
// More points than this along the bead add nothing to a drawing but its size.
constexpr std::int32_t kMaxDrawnPoints = 1000;

struct Units {
  double length = 1.0;  // cm to the chosen unit
  std::string name;
};

// A place along the bead for a legend, to a tenth of a millimetre; the grid's first point is
// a tiny remainder that should read as zero.
std::string Place(double value, const Units& u) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::fixed, u.length > 1.0 ? 1 : 2);
  std::string place(text.data(), end.ptr);
  return place.find_first_not_of("-0.") == std::string::npos ? "0" : place;
}

Curve AlongBead(const solver::CalculationState& s, const Units& u, const std::string& name,
                double scale, const auto& value) {
  Curve curve{name, {}, {}};
  const std::int32_t stride = std::max(1, s.N / kMaxDrawnPoints);
  for (std::int32_t i = 0;; i = std::min(i + stride, s.N)) {
    curve.x.push_back(s.X[static_cast<std::size_t>(i)] * u.length);
    curve.y.push_back(value(i) * scale);
    if (i >= s.N) break;
  }
  return curve;
}

Panel ProfilesAcrossGap(const solver::CalculationState& s, const Units& u) {
  Panel panel{"Velocity across the gap at x (" + u.name + ")",
              "velocity (" + u.name + "/s)",
              "height above the film / H (-)",
              {}};
  for (const double place : kProfilePlaces) {
    const auto i = static_cast<std::size_t>(place * s.N + 0.5);
    Curve curve{Place(s.X[i] * u.length, u), {}, {}};
    for (int j = 0; j < solver::kProfilePoints; ++j) {
      curve.x.push_back(s.V[i][static_cast<std::size_t>(j)] * u.length);
      curve.y.push_back(j / 10.0);
    }
    panel.curves.push_back(std::move(curve));
  }
  return panel;
}

Panel VelocityAlongBead(const solver::CalculationState& s, const Units& u) {
  Panel panel{"Velocity along the bead", "x (" + u.name + ")", "velocity (" + u.name + "/s)", {}};
  for (const int j : kAlongHeights) {
    const auto at = static_cast<std::size_t>(j);
    panel.curves.push_back(
        AlongBead(s, u, "at 0." + std::to_string(j) + " H", u.length,
                  [&](std::int32_t i) { return s.V[static_cast<std::size_t>(i)][at]; }));
  }
  return panel;
}

}  // namespace

Figure RunFigure(const solver::CalculationState& s) {
  const Units u = s.UnitMm ? Units{10.0, "mm"} : Units{1.0, "cm"};
  const std::string x = "x (" + u.name + ")";
  Figure figure;
  figure.columns = 2;
  figure.panels.push_back({"Pressure along the bead",
                           x,
                           "P (Pa)",
                           {AlongBead(s, u, "P", 1.0, [&](std::int32_t i) { return s.P[i]; })}});
  figure.panels.push_back({"Gap along the bead",
                           x,
                           "H (" + u.name + ")",
                           {AlongBead(s, u, "H", u.length, [&](std::int32_t i) {
                             return s.H[static_cast<std::size_t>(i)];
                           })}});
  figure.panels.push_back(ProfilesAcrossGap(s, u));
  figure.panels.push_back(VelocityAlongBead(s, u));
  return figure;
}

}  // namespace orvane::cli
