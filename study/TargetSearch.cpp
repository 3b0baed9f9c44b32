#include "study/TargetSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::study {

namespace {

// One end of the bracket: its gap, Hp minus the wanted Hp, and that difference as weighted for
// the next interpolation.
struct End {
  double gap = 0.0;
  double hp = 0.0;
  double residual = 0.0;
  double weight = 0.0;
};

bool Narrow(const End& lo, const End& hi, double tolerance) {
  return hi.gap - lo.gap <= tolerance * std::fabs(hi.gap) ||
         std::nextafter(lo.gap, hi.gap) >= hi.gap;
}

// The false-position point of the weighted ends, kept at least half the tolerance inside the
// bracket: once an end sits on the root, false position would land on that end again, while a
// point just inside brackets the root within the tolerance in one run. The midpoint when the
// bracket is too narrow for that, or when interpolation has been too slow.
double NextGap(const End& lo, const End& hi, bool bisect, double tolerance) {
  const double mid = lo.gap + (hi.gap - lo.gap) / 2.0;
  const double margin = 0.5 * tolerance * std::fabs(hi.gap);
  if (bisect || hi.gap - lo.gap <= 2.0 * margin) return mid;
  const double g = lo.gap - lo.weight * (hi.gap - lo.gap) / (hi.weight - lo.weight);
  return std::clamp(g, lo.gap + margin, hi.gap - margin);
}

class Search {
 public:
  Search(const HpAtGap& hpAt, double wanted) : hpAt_(hpAt), wanted_(wanted) {}

  // Runs the case at `gap`; false when the run failed.
  bool Evaluate(double gap, End& end) {
    ++result.runs;
    const Evaluation e = hpAt_(gap);
    if (!e.hp) {
      result = {SearchEnd::kRunFailed, gap, 0.0, result.runs, e.error};
      return false;
    }
    end = {gap, *e.hp, *e.hp - wanted_, *e.hp - wanted_};
    return true;
  }

  SearchResult result;

 private:
  const HpAtGap& hpAt_;
  double wanted_;
};

SearchResult Finish(SearchResult result, SearchEnd how, const End& at) {
  result.end = how;
  result.gap = at.gap;
  result.hp = at.hp;
  return result;
}

}  // namespace

SearchResult SearchMinimumGap(const HpAtGap& hpAt, double wantedHp, const SearchLimits& limits) {
  Search search(hpAt, wantedHp);
  End lo;
  End hi;
  if (!search.Evaluate(limits.from, lo)) return search.result;
  if (lo.residual >= 0.0) {
    const auto how = lo.residual == 0.0 ? SearchEnd::kFound : SearchEnd::kThickerAtSmallestGap;
    return Finish(search.result, how, lo);
  }
  if (!search.Evaluate(limits.to, hi)) return search.result;
  if (hi.residual < 0.0) return Finish(search.result, SearchEnd::kThinnerAtLargestGap, hi);

  int lastSide = 0;  // -1: the last step moved lo, +1: it moved hi
  // The bracket widths one and two steps back; none yet, so the first steps interpolate.
  double widthBefore[2] = {std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::infinity()};
  while (!Narrow(lo, hi, limits.relativeTolerance) && search.result.runs < limits.maxRuns) {
    const double width = hi.gap - lo.gap;
    End next;
    if (!search.Evaluate(NextGap(lo, hi, width > widthBefore[0] / 2.0, limits.relativeTolerance),
                         next)) {
      return search.result;
    }
    widthBefore[0] = widthBefore[1];
    widthBefore[1] = width;
    const int side = next.residual >= 0.0 ? 1 : -1;
    // Illinois: an end kept twice in a row has its weight halved, so false position cannot
    // creep towards the root from one side only.
    if (side == lastSide) (side > 0 ? lo : hi).weight /= 2.0;
    (side > 0 ? hi : lo) = next;
    lastSide = side;
  }
  return Finish(search.result, SearchEnd::kFound, hi);
}

}  // namespace orvane::study
