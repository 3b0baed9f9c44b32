#include "explorer/SummaryText.h"

#include <cmath>
#include <utility>

#include "charts/DisplayUnits.h"
#include "report/NumberForms.h"
#include "study/Quantities.h"

namespace orvane::explorer {

namespace {

using Rows = std::vector<SummaryRow>;
using Status = ConvergedCase::Status;

std::string Number(double value, char sep) {
  return report::FormatGeneral(value, 6, 0, sep);
}

std::string Percent(double relative, char sep) {
  std::string text = report::FormatFixed(relative * 100, 3, 3, sep);
  text += " %";
  return text;
}

// " mm\xC2\xB2/s", " Pa", or nothing for a ratio.
std::string UnitText(const study::QuantityInfo& q, bool unitMm) {
  if (q.dimensionless) return "";
  if (q.lengthPower == 0) return " Pa";
  std::string text = " ";
  text += charts::LengthUnitFor(unitMm).name;
  if (q.lengthPower == 2) text += "\xC2\xB2";
  if (q.perSecond) text += "/s";
  return text;
}

void AddConverged(Rows& rows, const ConvergedCase& c, bool unitMm, char sep) {
  const auto errors = c.grids.FileErrors();
  for (const study::QuantityInfo& q : study::kQuantities) {
    const auto at = static_cast<std::size_t>(q.quantity);
    std::string value = Number(study::InChosenUnit(q, c.grids.converged[at], unitMm), sep);
    value += UnitText(q, unitMm);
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
  } else if (const auto& error = r.state.ModelOut.hpGridError; r.state.Model.Active() && error) {
    rows.push_back({"Grid error of Hp (estimate)", Percent(*error, sep)});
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
  rows.push_back({"Meniscus pressure p_men", Number(m.meniscusPressure, sep) + " Pa"});
  rows.push_back({"Meniscus gap H(0)", Number(m.meniscusGap * u.perCm, sep) + " " + u.name});
  if (s.Model.surfaceTension) {
    rows.push_back({"Capillary number Ca", Number(m.capillaryNumber, sep)});
  }
  if (s.Model.HasCover()) {
    rows.push_back(
        {"Largest cover deflection", Number(m.maxDeflection * u.perCm, sep) + " " + u.name});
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
  const charts::LengthUnit u = charts::LengthUnitFor(s.UnitMm);
  const double l = u.perCm;
  Rows rows = {
      {"Flow rate Q", Number(s.results.Q * l * l, sep) + " " + u.name + "\xC2\xB2/s"},
      {"Coating thickness Hp", Number(s.results.Hp * l, sep) + " " + u.name},
      {"Thickness ratio Hp/H0", Number(s.results.HpRatio, sep)},
      {"Maximum pressure Pmax", Number(s.results.Pmax, sep) + " Pa"},
      {"Position of Pmax", "x = " + Number(s.results.XPmax * l, sep) + " " + u.name},
      {"Grid points", std::to_string(s.N + 1)},
  };
  AddModelRows(rows, s, sep);
  AddGridRows(rows, r, converged, sep);
  return rows;
}

}  // namespace orvane::explorer
