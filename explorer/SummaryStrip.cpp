#include "explorer/SummaryStrip.h"

#include <array>
#include <string_view>

namespace orvane::explorer {

namespace {

struct Headline {
  std::string_view label;   // as the summary names it
  std::string_view symbol;  // as the strip does
};

constexpr std::array<Headline, 4> kHeadlines = {{
    {"Flow rate Q", "Q"},
    {"Coating thickness Hp", "Hp"},
    {"Thickness ratio Hp/H0", "Hp/H0"},
    {"Maximum pressure Pmax", "Pmax"},
}};

}  // namespace

SummaryStrip StripOf(const std::vector<SummaryRow>& rows) {
  SummaryStrip strip;
  for (const Headline& headline : kHeadlines) {
    for (const SummaryRow& row : rows) {
      if (row.label == headline.label) {
        strip.values.push_back(std::string(headline.symbol) + " = " + row.value);
      }
    }
  }
  for (const SummaryRow& row : rows) {
    if (row.label == "Run failed" || row.label == "Cause" || row.label == "Warning") {
      strip.problems.push_back(row.label + ": " + row.value);
    }
  }
  return strip;
}

}  // namespace orvane::explorer
