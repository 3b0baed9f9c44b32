#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/SweepCharts.h"

namespace orvane::charts {

// A summary value of a study's case as its figures show it, in the study's unit.
struct SweepQuantity {
  std::string title;   // "Coating thickness Hp"
  std::string symbol;  // "Hp"
  std::string unit;    // "mm", or "-" for a number without one
  bool count = false;  // whole numbers only
  std::function<double(const SweepCase&)> value;

  std::string Label() const { return title + " (" + unit + ")"; }
  // Short, for a colour bar's side: "Hp (mm)".
  std::string ShortLabel() const { return symbol + " (" + unit + ")"; }
};

// The summary values every study figure draws, in the order of the summary's columns; the
// shooting passes last, when the layout asks for them.
std::vector<SweepQuantity> SweepQuantities(const SweepLayout& layout);

// The values in increasing order, as indices into their list (a sweep may list them in any).
std::vector<std::size_t> SortedOrder(const std::vector<double>& values);

inline constexpr int kSweepColumns = 3;

// A study's figure of one panel per summary value, made by `panel` with the count of failed
// cases.
using QuantityPanelMaker = Panel (*)(const SweepQuantity& quantity, const SweepLayout& layout,
                                     const std::vector<SweepCase>& cases, std::size_t failed);
Figure PanelPerQuantity(const SweepLayout& layout, const std::vector<SweepCase>& cases,
                        QuantityPanelMaker panel);

// Each varied input's label with its unit: "U (mm/s)".
std::string InputLabel(const SweepInput& input);

// The value as typed without the spaces around it ("2, 4" lists " 4").
std::string TrimmedText(const std::string& typed);

// A value that varies only by rounding over `values` (at least two of them finite), drawn
// flat at `value` with a line that states it.
struct FlatValue {
  double value = 0.0;
  std::string note;
};
std::optional<FlatValue> RoundingFlat(const SweepQuantity& quantity,
                                      const std::vector<double>& values);

}  // namespace orvane::charts
