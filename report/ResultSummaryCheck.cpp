#include "report/ResultSummaryCheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "solver/Inputs.h"

namespace orvane::report {

namespace {

// The line of the table's first row in a file without a model block.
constexpr std::size_t kFirstTableLine = 13;

// The summary's forms: decimals in a millimetre and a centimetre file, and significant digits
// (beyond them the form turns scientific).
struct PrintedForm {
  int decimalsMm;
  int decimalsCm;
  int precision;
};
constexpr PrintedForm kQForm{3, 5, 10};
constexpr PrintedForm kHpForm{4, 5, 7};
constexpr PrintedForm kHpRatioForm{3, 3, 6};
constexpr int kXPmaxDecimalsMm = 1;
constexpr int kXPmaxDecimalsCm = 2;
constexpr int kXPmaxPrecision = 5;

using Ext = long double;

// The values a printed number may stand for.
struct Interval {
  Ext low;
  Ext high;
};

// A printed value with the room its rounding leaves, fixed or scientific, and a little more for
// the binary values behind it.
Interval Printed(double value, int decimals, int precision) {
  const Ext room = 0.5L * std::pow(10.0L, -decimals) +
                   std::fabs(Ext{value}) * (0.5L * std::pow(10.0L, 1 - precision) + 1e-12L);
  return {value - room, value + room};
}

Interval Printed(double value, const PrintedForm& form, bool mm) {
  return Printed(value, mm ? form.decimalsMm : form.decimalsCm, form.precision);
}

Interval Condition(const ResultFileData& data, std::size_t field) {
  const auto form = solver::ConditionForm(solver::kInputs[field], solver::UnitOf(data.unitMm));
  return Printed(data.conditions[field], form.decimals, form.precision);
}

// The quotients of every pair in the two intervals; empty when the divisor may be zero.
std::optional<Interval> Quotient(const Interval& a, const Interval& b) {
  if (b.low <= 0.0L && b.high >= 0.0L) return std::nullopt;
  const Ext q[] = {a.low / b.low, a.low / b.high, a.high / b.low, a.high / b.high};
  return Interval{*std::min_element(std::begin(q), std::end(q)),
                  *std::max_element(std::begin(q), std::end(q))};
}

Interval Product(const Interval& a, const Interval& b) {
  const Ext p[] = {a.low * b.low, a.low * b.high, a.high * b.low, a.high * b.high};
  return {*std::min_element(std::begin(p), std::end(p)),
          *std::max_element(std::begin(p), std::end(p))};
}

bool Meet(const Interval& a, const std::optional<Interval>& b) {
  return !b || (a.low <= b->high && b->low <= a.high);
}

ReadError At(std::size_t line, const std::string& expected) {
  return ReadError{line, expected};
}

std::optional<ReadError> PressureFault(const ResultFileData& data, std::size_t pmaxLine) {
  const ResultSummary& s = *data.summary;
  const auto largest =
      std::max_element(data.table.begin(), data.table.end(),
                       [](const ResultTableRow& a, const ResultTableRow& b) { return a.P < b.P; });
  if (s.Pmax != largest->P) {
    return At(pmaxLine, "the maximum pressure to be the table's largest pressure");
  }
  const int decimals = data.unitMm ? kXPmaxDecimalsMm : kXPmaxDecimalsCm;
  const Interval x = Printed(s.XPmax, decimals, kXPmaxPrecision);
  const bool placed = std::any_of(data.table.begin(), data.table.end(), [&](const auto& row) {
    return row.P == s.Pmax && row.X >= x.low && row.X <= x.high;
  });
  if (!placed) return At(pmaxLine, "the position of the maximum pressure to be a line's x");
  return std::nullopt;
}

}  // namespace

std::optional<ReadError> SummaryFault(const ResultFileData& data) {
  if (!data.summary || data.table.empty() || data.model.Active()) return std::nullopt;
  const ResultSummary& s = *data.summary;
  const bool mm = data.unitMm;
  const std::size_t qLine = kFirstTableLine + data.table.size() + 1;
  const Interval q = Printed(s.Q, kQForm, mm);
  const Interval hp = Printed(s.Hp, kHpForm, mm);
  const Interval ratio = Printed(s.HpRatio, kHpRatioForm, mm);
  const Interval gap = Condition(data, solver::kGapInput);
  const bool hpFitsRatio = Meet(hp, Product(ratio, gap));
  if (!Meet(hp, Quotient(q, Condition(data, *solver::InputIndex("U"))))) {
    // Of Q and Hp, the one that also disagrees with Hp/H0 was changed.
    return hpFitsRatio ? At(qLine, "the flow rate Q to be Hp times the film speed")
                       : At(qLine + 1, "Hp to be the flow rate Q over the film speed");
  }
  if (!hpFitsRatio) return At(qLine + 2, "Hp/H0 to be Hp over the gap H0");
  return PressureFault(data, qLine + 3);
}

}  // namespace orvane::report
