#include "study/OperatingWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "report/NumberForms.h"
#include "report/ResultLabels.h"

namespace orvane::study {

namespace {

double ReducedRadius(const solver::CalculationState& s) {
  return s.R1 * s.R2 / (s.R1 + s.R2);
}

std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return text;
}

}  // namespace

double MeniscusPosition(const solver::CalculationState& s) {
  return s.L / std::sqrt(2.0 * s.H0 * ReducedRadius(s));
}

double SlopeWherePressureIsBuilt(const solver::CalculationState& s) {
  double steepest = 0.0;
  for (std::int32_t i = 0; i < s.N; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (!(s.P[i] >= 0.5 * s.results.Pmax)) continue;
    const double slope = std::fabs(s.H[u + 1] - s.H[u]) / (s.X[u + 1] - s.X[u]);
    steepest = std::max(steepest, slope);
  }
  return steepest;
}

std::vector<std::string> WindowLines(const solver::CalculationState& s, char sep) {
  const double xm = MeniscusPosition(s);
  std::string line = "Meniscus Position X_m";
  line.resize(report::kSummaryEqualsColumn, ' ');
  line += "=  " + report::FormatGeneral(xm, 4, 2, sep);
  line += xm < kStarvedBelow ? "  (starved: Hp depends on L)" : "  (flooded)";
  return {line};
}

std::optional<std::string> LubricationWarning(const solver::CalculationState& s) {
  const double ratio = s.H0 / ReducedRadius(s);
  const double slope = SlopeWherePressureIsBuilt(s);
  if (ratio <= kLargestGapRatio && slope <= kSteepestSlope) return std::nullopt;
  return "the lubrication approximation is stretched: H0/R = " + Figure(ratio) +
         " and the gap's slope reaches " + Figure(slope) +
         " where the pressure is above half its peak (it wants H0/R below 0.01 and slopes below "
         "0.3)";
}

}  // namespace orvane::study
