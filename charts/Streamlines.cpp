#include "charts/Streamlines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/DisplayUnits.h"
#include "solver/BeadRelations.h"

namespace orvane::charts {

namespace {

using solver::CalculationState;

constexpr std::int32_t kMaxColumns = 400;
constexpr int kThroughLines = 4;  // between the film and the dividing streamline
constexpr int kTurningLines = 4;  // inside the turning region
constexpr int kBisections = 60;
// A layer of liquid thinner than this part of the bead's height cannot be drawn apart from
// the film: its lines would hide under the dividing streamline.
constexpr double kThinnestLayer = 0.01;

// Colour slots: one per family of lines, so the legend stays short.
constexpr int kWallColour = 8;
constexpr int kThroughColour = 0;
constexpr int kDividingColour = 1;
constexpr int kTurningColour = 2;

std::vector<StreamColumn> Columns(const CalculationState& s) {
  std::vector<StreamColumn> columns;
  const std::int32_t stride = std::max(1, s.N / kMaxColumns);
  for (std::int32_t i = 0; s.N >= 0; i = std::min(i + stride, s.N)) {
    columns.push_back(ColumnAt(s, i));
    if (i >= s.N) break;
  }
  return columns;
}

struct Drawing {
  LengthUnit unit;
  Panel panel;

  void Point(Curve& curve, const StreamColumn& c, double eta) const {
    curve.x.push_back(c.x * unit.perCm);
    curve.y.push_back((c.yFilm + eta * c.h) * unit.perCm);
  }

  Curve& Add(std::string name, int colour) {
    Curve curve;
    curve.name = std::move(name);
    curve.colour = colour;
    panel.curves.push_back(std::move(curve));
    return panel.curves.back();
  }
};

void AddWalls(Drawing& d, const std::vector<StreamColumn>& columns) {
  Curve& film = d.Add("film and rod", kWallColour);
  film.style = CurveStyle::kBoundary;
  for (const auto& c : columns) d.Point(film, c, 0.0);
  Curve& rod = d.Add("", kWallColour);
  rod.style = CurveStyle::kBoundary;
  for (const auto& c : columns) d.Point(rod, c, 1.0);
}

// Lines whose level lies between 0 and Q cross every column once, below the turning height.
void AddThroughLine(Drawing& d, const std::vector<StreamColumn>& columns, double level,
                    std::string name, int colour) {
  Curve& line = d.Add(std::move(name), colour);
  for (const auto& c : columns) d.Point(line, c, EtaOfLevel(c, level, 0.0, c.TurningEta()));
}

// A level above Q is met twice in the columns where the profile turns strongly enough: once
// going downstream near the film, once coming back near the rod. The two branches of the first
// such run of columns make one line that turns round where the run ends.
void AddTurningLine(Drawing& d, const std::vector<StreamColumn>& columns, double level,
                    std::string name) {
  std::size_t first = 0;
  while (first < columns.size() && columns[first].Psi(columns[first].TurningEta()) <= level) {
    ++first;
  }
  std::size_t last = first;
  while (last < columns.size() && columns[last].Psi(columns[last].TurningEta()) > level) ++last;
  if (first == last) return;
  Curve& line = d.Add(std::move(name), kTurningColour);
  for (std::size_t i = first; i < last; ++i) {
    d.Point(line, columns[i], EtaOfLevel(columns[i], level, 0.0, columns[i].TurningEta()));
  }
  for (std::size_t i = last; i-- > first;) {
    d.Point(line, columns[i], EtaOfLevel(columns[i], level, columns[i].TurningEta(), 1.0));
  }
}

// The liquid that passes the nip flows between the film and the dividing streamline; the
// largest height of that layer above the film.
double ThroughLayer(const std::vector<StreamColumn>& columns, double q) {
  double layer = 0.0;
  for (const auto& c : columns)
    layer = std::max(layer, EtaOfLevel(c, q, 0.0, c.TurningEta()) * c.h);
  return layer;
}

// The bead's height in the chart: from the lowest point of the film to the highest of the rod.
double BeadHeight(const std::vector<StreamColumn>& columns) {
  double low = 0.0;
  double high = 0.0;
  for (const auto& c : columns) {
    low = std::min(low, c.yFilm);
    high = std::max(high, c.yFilm + c.h);
  }
  return high - low;
}

void AddNote(Panel& panel, const std::string& note) {
  panel.note += (panel.note.empty() ? "" : "; ") + note;
}

void AddThroughLines(Drawing& d, const std::vector<StreamColumn>& columns, double q) {
  const double layer = ThroughLayer(columns, q);
  if (layer < kThinnestLayer * BeadHeight(columns)) {
    AddNote(d.panel, "the liquid that passes the nip stays within " +
                         ShortNumber(layer * d.unit.perCm, 2) + " " + d.unit.name +
                         " of the film, too close to it to draw");
    return;
  }
  for (int n = 1; n <= kThroughLines; ++n) {
    AddThroughLine(d, columns, q * n / (kThroughLines + 1), n == 1 ? "through the nip" : "",
                   kThroughColour);
  }
}

}  // namespace

double StreamColumn::Psi(double eta) const {
  if (powerLaw) return h * powerLaw->FluxBelow(eta);
  return h * (u * (eta - eta * eta / 2) - k * (eta * eta / 2 - eta * eta * eta / 3));
}

double StreamColumn::TurningEta() const {
  if (powerLaw) return powerLaw->TurningEta();
  return k > u ? u / k : 1.0;
}

StreamColumn ColumnAt(const CalculationState& s, std::int32_t i) {
  const auto at = static_cast<std::size_t>(i);
  const double d = s.L - s.X[at];
  const double h = s.H[at];
  StreamColumn c;
  c.x = s.X[at];
  c.yFilm = -(s.R1 - std::sqrt(std::max(0.0, s.R1 * s.R1 - d * d)));
  c.h = h;
  c.k = h * h * s.DPdx[at] / (2 * s.Mu);
  c.u = s.U;
  c.powerLaw = PowerLawGapAt(s, i);
  if (s.Model.HasCover()) {
    // The roll's cover gives under the pressure; the rod stays where it is.
    c.yFilm -= h - solver::GapHeight(s.L, s.H0, s.R1, s.R2, s.X[at]);
  }
  return c;
}

double EtaOfLevel(const StreamColumn& column, double level, double low, double high) {
  const bool rising = column.Psi(high) >= column.Psi(low);
  for (int n = 0; n < kBisections; ++n) {
    const double mid = (low + high) / 2;
    if ((column.Psi(mid) < level) == rising) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return (low + high) / 2;
}

Panel StreamlinePanel(const CalculationState& s) {
  Drawing d{LengthUnitFor(s.UnitMm), {}};
  d.panel.title = "Flow in the bead: streamlines";
  d.panel.xLabel = "x from the meniscus (" + d.unit.name + ")";
  d.panel.yLabel = "height above the nip (" + d.unit.name + ")";
  if (s.N < 0) return d.panel;
  if (!(s.U > 0.0 && s.Mu > 0.0 && s.H0 > 0.0)) {
    d.panel.note = "no streamlines: the film speed, viscosity and gap must be positive";
    return d.panel;
  }
  const std::vector<StreamColumn> columns = Columns(s);
  const double q = s.results.Q;
  AddThroughLines(d, columns, q);
  AddThroughLine(d, columns, q, "dividing streamline \u03C8 = Q", kDividingColour);
  d.panel.curves.back().emphasised = true;
  double top = q;
  for (const auto& c : columns) top = std::max(top, c.Psi(c.TurningEta()));
  if (top > q * (1 + 1e-9)) {
    for (int n = 1; n <= kTurningLines; ++n) {
      AddTurningLine(d, columns, q + (top - q) * n / (kTurningLines + 1),
                     n == 1 ? "recirculation" : "");
    }
  } else {
    AddNote(d.panel, "no recirculation: the liquid flows toward the nip across the whole gap");
  }
  // Last, so that the film stays visible where the dividing streamline runs along it.
  AddWalls(d, columns);
  return d.panel;
}

}  // namespace orvane::charts
