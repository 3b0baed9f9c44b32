#include "charts/SweepCharts.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "charts/DisplayUnits.h"

namespace orvane::charts {

namespace {

struct Quantity {
  std::string title;
  std::string unit;
  std::function<double(const SweepCase&)> value;
};

std::vector<Quantity> Quantities(const SweepLayout& layout) {
  const LengthUnit u = LengthUnitFor(layout.unitMm);
  const double l = u.perCm;
  std::vector<Quantity> quantities = {
      {"Flow rate Q", u.name + "\xC2\xB2/s",
       [=](const SweepCase& c) { return c.results.Q * l * l; }},
      {"Coating thickness Hp", u.name, [=](const SweepCase& c) { return c.results.Hp * l; }},
      {"Thickness ratio Hp/H0", "-", [](const SweepCase& c) { return c.results.HpRatio; }},
      {"Maximum pressure Pmax", "Pa", [](const SweepCase& c) { return c.results.Pmax; }},
      {"Position of Pmax", u.name, [=](const SweepCase& c) { return c.results.XPmax * l; }},
  };
  if (layout.withPasses) {
    quantities.push_back(
        {"Shooting passes", "-", [](const SweepCase& c) { return static_cast<double>(c.passes); }});
  }
  return quantities;
}

// The value as typed without the spaces around it ("2, 4" lists " 4"), which a legend would
// show doubled.
std::string CurveName(const SweepLayout& layout, const Quantity& quantity, std::size_t curve) {
  if (layout.varied.size() < 2) return quantity.title;
  const SweepInput& second = layout.varied[1];
  const std::string& typed = second.texts[curve];
  const std::size_t from = typed.find_first_not_of(" \t");
  const std::size_t to = typed.find_last_not_of(" \t");
  const std::string value = from == std::string::npos ? typed : typed.substr(from, to - from + 1);
  return second.name + " = " + value + " " + second.unit;
}

// The first input's values in increasing order, as indices into its list.
std::vector<std::size_t> SortedOrder(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  return order;
}

Panel QuantityPanel(const Quantity& quantity, const SweepLayout& layout,
                    const std::vector<SweepCase>& cases, std::size_t failed) {
  const SweepInput& first = layout.varied.front();
  const std::size_t curves = layout.varied.size() < 2 ? 1 : layout.varied[1].values.size();
  Panel panel{quantity.title,
              first.name + " (" + first.unit + ")",
              quantity.title + " (" + quantity.unit + ")",
              {},
              false,
              ""};
  const auto order = SortedOrder(first.values);
  for (std::size_t c = 0; c < curves; ++c) {
    Curve curve;
    curve.name = CurveName(layout, quantity, c);
    bool gap = false;
    for (const std::size_t k : order) {
      const SweepCase& s = cases.at(k * curves + c);
      if (!s.ok) {
        gap = true;
        continue;
      }
      if (gap && !curve.x.empty()) curve.breaks.push_back(curve.x.size());
      gap = false;
      curve.x.push_back(first.values[k]);
      curve.y.push_back(quantity.value(s));
    }
    panel.curves.push_back(std::move(curve));
  }
  if (failed > 0 && failed == cases.size()) {
    // Empty axes alone would look like a drawing that went wrong.
    panel.note = "every case failed: nothing to draw (see the status column)";
  } else if (failed > 0) {
    panel.note = std::to_string(failed) + (failed == 1 ? " case" : " cases") +
                 " failed and left gaps (see the status column)";
  }
  return panel;
}

}  // namespace

Figure SweepFigure(const SweepLayout& layout, const std::vector<SweepCase>& cases) {
  Figure figure;
  figure.columns = 3;
  if (layout.varied.empty()) return figure;
  const auto failed = static_cast<std::size_t>(
      std::count_if(cases.begin(), cases.end(), [](const SweepCase& c) { return !c.ok; }));
  for (const auto& quantity : Quantities(layout)) {
    figure.panels.push_back(QuantityPanel(quantity, layout, cases, failed));
  }
  return figure;
}

}  // namespace orvane::charts
