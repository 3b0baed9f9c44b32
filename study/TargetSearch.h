#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvane::study {

// Hp for a gap, or the error that ended that run.
struct Evaluation {
  std::optional<double> hp;
  std::string error;
};

using HpAtGap = std::function<Evaluation(double gap)>;

struct SearchLimits {
  double from = 0.0;  // smallest gap searched
  double to = 0.0;    // largest gap searched
  double relativeTolerance = 1e-9;
  int maxRuns = 200;
};

enum class SearchEnd {
  kFound,
  kThickerAtSmallestGap,  // even the smallest gap gives more than the wanted thickness
  kThinnerAtLargestGap,   // even the largest gap gives less
  kRunFailed,
};

struct SearchResult {
  SearchEnd end = SearchEnd::kFound;
  double gap = 0.0;  // the gap found, or the end of the range that failed
  double hp = 0.0;   // its Hp
  int runs = 0;
  std::string error;  // the run's error when one failed
};

// The smallest gap in [from, to] whose Hp reaches `wantedHp`, for an Hp that grows with the
// gap: keeps a bracket lo < hi with Hp(lo) < wanted <= Hp(hi) and narrows it by Illinois steps,
// falling back to bisection whenever a step fails to halve the bracket, until hi - lo is
// within the relative tolerance of hi or lo and hi are adjacent doubles. Returns hi.
SearchResult SearchMinimumGap(const HpAtGap& hpAt, double wantedHp, const SearchLimits& limits);

}  // namespace orvane::study
