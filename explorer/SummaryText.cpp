#include "explorer/SummaryText.h"

#include <utility>

#include "charts/DisplayUnits.h"
#include "explorer/NumberStyles.h"
#include "study/Quantities.h"

namespace orvane::explorer {

namespace {

using Rows = std::vector<SummaryRow>;
using Status = ConvergedCase::Status;

std::string Number(double value, const std::string& unit, char sep) {
  return ShownNumber(value, unit, sep);
}

std::string Percent(double relative, char sep) {
  return Number(relative * 100, "%", sep) + " %";
}

// "mm\xC2\xB2/s", "Pa", or "-" for a ratio.
std::string UnitText(const study::QuantityInfo& q, bool unitMm) {
  return ShownUnits(study::QuantityUnit(q, unitMm));
}

// The value and its unit, none for a ratio.
std::string WithUnit(double value, const std::string& unit, char sep) {
  return Number(value, unit, sep) + (unit == "-" ? "" : " " + unit);
}

void AddConverged(Rows& rows, const ConvergedCase& c, bool unitMm, char sep) {
  const auto errors = c.grids.FileErrors();
  for (const study::QuantityInfo& q : study::kQuantities) {
    const auto at = static_cast<std::size_t>(q.quantity);
    std::string value =
        WithUnit(study::InChosenUnit(q, c.grids.converged[at], unitMm), UnitText(q, unitMm), sep);
    value += " (";
    value += Percent(errors[at], sep);
    value += ")";
    rows.push_back({std::string("Converged ") + q.name, std::move(value)});
  }
}

// The command line's pointer to its converge command, said as the window says it: here the
// converged values are on the panel.
std::string ForTheWindow(std::string warning, bool convergedShown) {
  const std::string pointer = " (see orvane-cli converge)";
  if (!warning.ends_with(pointer)) return warning;
  warning.resize(warning.size() - pointer.size());
  return warning + (convergedShown ? " (the grid-converged values above are not)"
                                   : " (grid-converged values follow)");
}

void AddGridRows(Rows& rows, const CaseResult& r, const ConvergedCase* c, char sep) {
  const bool done = c != nullptr && c->status == Status::kDone;
  if (done) {
    // As `orvane-cli converge` says it: values that still moved are shown, marked.
    rows.push_back({"Grid-converged values",
                    c->grids.settled ? "(error of the value above)"
                                     : "not converged: the answer still moved on the finest "
                                       "grid; the values below are not the model's",
                    true});
    AddConverged(rows, *c, r.state.UnitMm, sep);
  } else if (r.deviation) {
    rows.push_back({"Grid error of Hp (estimate)", Percent(r.deviation->hp, sep)});
    rows.push_back({"Grid error of Pmax (estimate)", Percent(r.deviation->pmax, sep)});
  } else if (const auto& out = r.state.ModelOut; r.state.Model.Active() && out.hpGridError) {
    rows.push_back({"Grid error of Hp (estimate)", Percent(*out.hpGridError, sep)});
    if (out.pmaxGridError) {
      rows.push_back({"Grid error of Pmax (estimate)", Percent(*out.pmaxGridError, sep)});
    }
  }
  if (c != nullptr && c->status == Status::kComputing) {
    rows.push_back({"Grid-converged values", "being computed on finer grids...", true});
  }
  if (c != nullptr && c->status == Status::kFailed) {
    rows.push_back({"Grid-converged values",
                    "could not be found: the solve on a finer grid failed (" + c->failure + ")",
                    true});
  }
  for (const auto& warning : done ? c->warnings : r.warnings) {
    rows.push_back({"Warning", ForTheWindow(warning, done), true});
  }
}

// What a run with model options adds; a file read back holds the options but not these.
void AddModelRows(Rows& rows, const solver::CalculationState& s, char sep) {
  const solver::ModelResults& m = s.ModelOut;
  if (!s.Model.Active() || !(m.meniscusGap > 0.0)) return;
  const charts::LengthUnit u = charts::LengthUnitFor(s.UnitMm);
  rows.push_back({"Meniscus pressure p_men", WithUnit(m.meniscusPressure, "Pa", sep)});
  rows.push_back({"Meniscus gap H(0)", WithUnit(m.meniscusGap * u.perCm, u.name, sep)});
  if (s.Model.surfaceTension) {
    rows.push_back({"Capillary number Ca", WithUnit(m.capillaryNumber, "-", sep)});
  }
  if (s.Model.HasCover()) {
    rows.push_back({"Largest cover deflection", WithUnit(m.maxDeflection * u.perCm, u.name, sep)});
  }
}

}  // namespace

Rows SummaryRows(const CaseResult& r, char sep, const ConvergedCase* converged) {
  if (!r.ok) {
    Rows rows = {{"Run failed", r.error, true}};
    if (!r.cause.empty()) rows.push_back({"Cause", r.cause, true});
    return rows;
  }
  const solver::CalculationState& s = r.state;
  const study::QuantityValues values = study::ValuesOf(s.results);
  const auto shown = [&](study::Quantity quantity) {
    const study::QuantityInfo& q = study::kQuantities[static_cast<std::size_t>(quantity)];
    return WithUnit(study::InChosenUnit(q, values[static_cast<std::size_t>(quantity)], s.UnitMm),
                    UnitText(q, s.UnitMm), sep);
  };
  Rows rows = {
      {"Flow rate Q", shown(study::Quantity::kQ)},
      {"Coating thickness Hp", shown(study::Quantity::kHp)},
      {"Thickness ratio Hp/H0", shown(study::Quantity::kHpRatio)},
      {"Maximum pressure Pmax", shown(study::Quantity::kPmax)},
      {"Position of Pmax", "x = " + shown(study::Quantity::kXPmax)},
      {"Load on rod W", shown(study::Quantity::kW)},
      {"Grid points", std::to_string(s.N + 1)},
  };
  AddModelRows(rows, s, sep);
  AddGridRows(rows, r, converged, sep);
  return rows;
}

}  // namespace orvane::explorer
