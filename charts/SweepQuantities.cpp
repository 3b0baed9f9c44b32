#include "charts/SweepQuantities.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "charts/AxisScales.h"
#include "charts/DisplayUnits.h"

namespace orvane::charts {

namespace {

// Digits enough to show that the drawn value is the computed one, not a rounded label.
constexpr int kStatedDigits = 12;

}  // namespace

std::vector<SweepQuantity> SweepQuantities(const SweepLayout& layout) {
  const LengthUnit u = LengthUnitFor(layout.unitMm);
  const double l = u.perCm;
  std::vector<SweepQuantity> quantities = {
      {"Flow rate Q", "Q", u.name + "\xC2\xB2/s", false,
       [=](const SweepCase& c) { return c.results.Q * l * l; }},
      {"Coating thickness Hp", "Hp", u.name, false,
       [=](const SweepCase& c) { return c.results.Hp * l; }},
      {"Thickness ratio Hp/H0", "Hp/H0", "-", false,
       [](const SweepCase& c) { return c.results.HpRatio; }},
      {"Maximum pressure Pmax", "Pmax", "Pa", false,
       [](const SweepCase& c) { return c.results.Pmax; }},
      {"Position of Pmax", "x(Pmax)", u.name, false,
       [=](const SweepCase& c) { return c.results.XPmax * l; }},
  };
  if (layout.withPasses) {
    quantities.push_back({"Shooting passes", "passes", "-", true,
                          [](const SweepCase& c) { return static_cast<double>(c.passes); }});
  }
  return quantities;
}

std::vector<std::size_t> SortedOrder(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  return order;
}

Figure PanelPerQuantity(const SweepLayout& layout, const std::vector<SweepCase>& cases,
                        QuantityPanelMaker panel) {
  Figure figure{{}, kSweepColumns};
  const auto failed = static_cast<std::size_t>(
      std::count_if(cases.begin(), cases.end(), [](const SweepCase& c) { return c.ran && !c.ok; }));
  for (const auto& quantity : SweepQuantities(layout)) {
    figure.panels.push_back(panel(quantity, layout, cases, failed));
  }
  return figure;
}

std::string InputLabel(const SweepInput& input) {
  return input.name + " (" + input.unit + ")";
}

std::string TrimmedText(const std::string& typed) {
  const std::size_t from = typed.find_first_not_of(" \t");
  const std::size_t to = typed.find_last_not_of(" \t");
  return from == std::string::npos ? typed : typed.substr(from, to - from + 1);
}

std::optional<FlatValue> RoundingFlat(const SweepQuantity& quantity,
                                      const std::vector<double>& values) {
  std::size_t finite = 0;
  bool same = true;
  double first = 0.0;
  for (const double v : values) {
    if (!std::isfinite(v)) continue;
    if (finite++ == 0) first = v;
    same = same && v == first;
  }
  const auto flat = RoundingFlatValue(values);
  if (!flat || finite < 2) return std::nullopt;
  const std::string unit = quantity.unit == "-" ? "" : " " + quantity.unit;
  return FlatValue{
      *flat, quantity.symbol + " = " + ShortNumber(*flat, kStatedDigits) + unit +
                 (same ? " in every case" : " in every case but for rounding in the last digits")};
}

}  // namespace orvane::charts
