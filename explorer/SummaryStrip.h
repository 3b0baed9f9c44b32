#pragma once

#include <string>
#include <vector>

#include "explorer/SummaryText.h"

namespace orvane::explorer {

// The few results always in sight above the charts, whatever the window's size: Q, Hp, Hp/H0
// and Pmax by their symbols, and what went wrong.
struct SummaryStrip {
  std::vector<std::string> values;  // "Q = 0.66 mm²/s", in the summary's own digits
  // The failure or the warnings, one line each; the strip shows them in red.
  std::vector<std::string> problems;
};

// From the summary's rows, so that the strip and the panel never differ.
SummaryStrip StripOf(const std::vector<SummaryRow>& rows);

}  // namespace orvane::explorer
