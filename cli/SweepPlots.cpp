#include "cli/SweepPlots.h"

#include <functional>

#include "cli/InputNames.h"

namespace orvane::cli {

namespace {

struct Quantity {
  std::string title;
  std::string unit;
  std::function<double(const CaseSummary&)> value;
};

std::vector<Quantity> Quantities(bool unitMm) {
  const double length = unitMm ? 10.0 : 1.0;  // cm to the chosen unit
  const std::string unit = unitMm ? "mm" : "cm";
  return {
      {"Flow rate Q", unit + "2/s", [=](const CaseSummary& s) { return s.Q * length * length; }},
      {"Coating thickness Hp", unit, [=](const CaseSummary& s) { return s.Hp * length; }},
      {"Thickness ratio Hp/H0", "-", [](const CaseSummary& s) { return s.HpRatio; }},
      {"Maximum pressure Pmax", "Pa", [](const CaseSummary& s) { return s.Pmax; }},
      {"Position of Pmax", unit, [=](const CaseSummary& s) { return s.XPmax * length; }},
      {"Shooting passes", "-", [](const CaseSummary& s) { return static_cast<double>(s.Passes); }},
  };
}

std::string CurveName(const std::vector<VariedInput>& varied, std::size_t curve) {
  if (varied.size() < 2) return varied.front().name;
  return varied[1].name + " = " + varied[1].texts[curve];
}

Panel QuantityPanel(const Quantity& quantity, const std::vector<VariedInput>& varied,
                    const std::vector<CaseSummary>& summaries, bool unitMm) {
  const VariedInput& first = varied.front();
  const std::size_t curves = varied.size() < 2 ? 1 : varied[1].texts.size();
  Panel panel{quantity.title,
              first.name + " (" + InputUnit(first.field, unitMm) + ")",
              quantity.title + " (" + quantity.unit + ")",
              {}};
  for (std::size_t c = 0; c < curves; ++c) {
    Curve curve{CurveName(varied, c), {}, {}};
    for (std::size_t k = 0; k < first.values.size(); ++k) {
      const CaseSummary& s = summaries[k * curves + c];
      if (!s.ok) continue;
      curve.x.push_back(first.values[k]);
      curve.y.push_back(quantity.value(s));
    }
    panel.curves.push_back(std::move(curve));
  }
  return panel;
}

}  // namespace

Figure SweepFigure(const std::vector<VariedInput>& varied,
                   const std::vector<CaseSummary>& summaries, bool unitMm) {
  Figure figure;
  figure.columns = 3;
  for (const auto& quantity : Quantities(unitMm)) {
    figure.panels.push_back(QuantityPanel(quantity, varied, summaries, unitMm));
  }
  return figure;
}

}  // namespace orvane::cli
