#include "charts/SweepCharts.h"

#include <algorithm>

#include "charts/AxisScales.h"
#include "charts/SweepQuantities.h"

namespace orvane::charts {

namespace {

// One curve: named by the value it shows against the input ("U" alone says neither). Two
// inputs: by the second input's value as typed.
std::string CurveName(const SweepLayout& layout, const SweepQuantity& quantity, std::size_t curve) {
  if (layout.varied.size() < 2) {
    const std::string unit = quantity.unit == "-" ? "" : " (" + quantity.unit + ")";
    return quantity.symbol + unit + " against " + layout.varied.front().name;
  }
  const SweepInput& second = layout.varied[1];
  return second.name + " = " + TrimmedText(second.texts[curve]) + " " + second.unit;
}

std::string FailedNote(std::size_t failed, std::size_t cases) {
  if (failed == 0) return "";
  // Empty axes alone would look like a drawing that went wrong.
  if (failed == cases) return "every case failed: nothing to draw (see the status column)";
  return std::to_string(failed) + (failed == 1 ? " case" : " cases") +
         " failed and left gaps (see the status column)";
}

// The note's lines, '\n' between those that say something.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    text += (text.empty() ? "" : "\n") + line;
  }
  return text;
}

Curve CaseCurve(const SweepQuantity& quantity, const SweepLayout& layout,
                const std::vector<SweepCase>& cases, std::size_t c, Curve& warned) {
  const SweepInput& first = layout.varied.front();
  const std::size_t curves = layout.varied.size() < 2 ? 1 : layout.varied[1].values.size();
  Curve curve;
  curve.name = CurveName(layout, quantity, c);
  if (layout.varied.size() > 1) curve.level = layout.varied[1].values[c];
  bool gap = false;
  for (const std::size_t k : SortedOrder(first.values)) {
    const SweepCase& s = cases.at(k * curves + c);
    if (!s.ok) {
      gap = true;
      continue;
    }
    if (gap && !curve.x.empty()) curve.breaks.push_back(curve.x.size());
    gap = false;
    curve.x.push_back(first.values[k]);
    curve.y.push_back(quantity.value(s));
    if (s.warned) {
      warned.x.push_back(curve.x.back());
      warned.y.push_back(curve.y.back());
    }
  }
  return curve;
}

// Every value drawn, on a line or as a marked point.
std::vector<double> AllValues(const Panel& panel) {
  std::vector<double> all;
  for (const Curve& curve : panel.curves) all.insert(all.end(), curve.y.begin(), curve.y.end());
  return all;
}

Panel QuantityPanel(const SweepQuantity& quantity, const SweepLayout& layout,
                    const std::vector<SweepCase>& cases, std::size_t failed) {
  const SweepInput& first = layout.varied.front();
  const std::size_t curves = layout.varied.size() < 2 ? 1 : layout.varied[1].values.size();
  Panel panel{quantity.title, InputLabel(first), quantity.Label(), {}, false, ""};
  Curve warned;
  warned.name = kWarnedEntry;
  warned.style = CurveStyle::kFlagged;
  for (std::size_t c = 0; c < curves; ++c) {
    panel.curves.push_back(CaseCurve(quantity, layout, cases, c, warned));
  }
  if (!warned.x.empty()) panel.curves.push_back(std::move(warned));
  const auto flat = RoundingFlat(quantity, AllValues(panel));
  if (flat) {
    for (Curve& curve : panel.curves) std::fill(curve.y.begin(), curve.y.end(), flat->value);
  }
  panel.note = Lines({FailedNote(failed, cases.size()), flat ? flat->note : ""});
  if (failed > 0 && failed == cases.size())
    panel.emptyText = "Every case failed: there is nothing to draw";
  panel.logX = layout.logX || SpansDecades(first.values);
  panel.logY = layout.logY || (!flat && SpansDecades(AllValues(panel)));
  panel.integerY = quantity.count;
  panel.caption = layout.fixedInputs;
  if (curves > kLegendCurves) {
    const SweepInput& second = layout.varied[1];
    const auto [low, high] = std::minmax_element(second.values.begin(), second.values.end());
    panel.colourBar = ColourBar{InputLabel(second), *low, *high, SpansDecades(second.values)};
  }
  return panel;
}

}  // namespace

Figure SweepFigure(const SweepLayout& layout, const std::vector<SweepCase>& cases) {
  if (layout.varied.empty()) return Figure{{}, kSweepColumns};
  return PanelPerQuantity(layout, cases, QuantityPanel);
}

}  // namespace orvane::charts
