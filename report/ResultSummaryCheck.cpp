#include "report/ResultSummaryCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "solver/Inputs.h"

namespace orvane::report {

namespace {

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
// The table's pressures: three significant digits in the exponent form; its fixed columns.
constexpr int kPressurePrecision = 3;
constexpr int kPRatioDecimals = 3;
constexpr int kHDecimalsMm = 2;
constexpr int kHDecimalsCm = 3;
// No room beyond the decimals.
constexpr int kExact = 99;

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

// A value printed in the exponent form to `precision` significant digits.
Interval Significant(double value, int precision) {
  return Printed(value, std::numeric_limits<long double>::max_exponent10, precision);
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

// A file of the model options takes its summary from a finer grid, which may lie above the
// table's pressures where the grid is coarse for the bead; its table's P/Pmax is taken with that
// maximum, and its position lies on the bead.
std::optional<ReadError> ModelPressureFault(const ResultFileData& data, std::size_t pmaxLine,
                                            const ResultTableRow& largest) {
  const ResultSummary& s = *data.summary;
  const auto implied = Quotient(Significant(largest.P, kPressurePrecision),
                                Printed(largest.PRatio, kPRatioDecimals, kExact));
  if (!Meet(Significant(s.Pmax, kPressurePrecision), implied)) {
    return At(pmaxLine, "the maximum pressure to be the table's largest pressure over its P/Pmax");
  }
  const int decimals = data.unitMm ? kXPmaxDecimalsMm : kXPmaxDecimalsCm;
  const Interval x = Printed(s.XPmax, decimals, kXPmaxPrecision);
  if (x.high < 0.0L || x.low > data.table.back().X) {
    return At(pmaxLine, "the position of the maximum pressure to lie on the bead");
  }
  return std::nullopt;
}

// A legacy file prints the largest pressure of its table, at the x of a line that holds it.
std::optional<ReadError> PressureFault(const ResultFileData& data, std::size_t pmaxLine) {
  const ResultSummary& s = *data.summary;
  const auto largest =
      std::max_element(data.table.begin(), data.table.end(),
                       [](const ResultTableRow& a, const ResultTableRow& b) { return a.P < b.P; });
  if (data.model.Active()) return ModelPressureFault(data, pmaxLine, *largest);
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

// With a surface tension the bead starts at the meniscus pressure, -2 sigma / H(0): the table's
// first pressure and gap, within their printed digits, and the block's sigma (mN/m).
std::optional<ReadError> MeniscusFault(const ResultFileData& data) {
  if (!data.model.surfaceTension) return std::nullopt;
  const ResultTableRow& first = data.table.front();
  const Ext toMetre = data.unitMm ? 1e-3L : 1e-2L;
  const Interval gap = Printed(first.H, data.unitMm ? kHDecimalsMm : kHDecimalsCm, kExact);
  const Ext pull = -2.0L * Ext{*data.model.surfaceTension} * 1e-3L;
  const auto pMen = Quotient({pull, pull}, {gap.low * toMetre, gap.high * toMetre});
  if (Meet(Significant(first.P, kPressurePrecision), pMen)) return std::nullopt;
  return At(data.tableLine, "the pressure at x = 0 to be the meniscus pressure -2 sigma / H(0)");
}

}  // namespace

std::optional<ReadError> SummaryFault(const ResultFileData& data) {
  if (!data.summary || data.table.empty()) return std::nullopt;
  if (auto fault = MeniscusFault(data)) return fault;
  const ResultSummary& s = *data.summary;
  const bool mm = data.unitMm;
  const std::size_t qLine = data.tableLine + data.table.size() + 1;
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
