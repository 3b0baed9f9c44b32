#include "explorer/SweepTable.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <string_view>

#include "explorer/NumberStyles.h"
#include "explorer/SweepVariableWords.h"
#include "solver/Inputs.h"
#include "study/Quantities.h"
#include "study/SweepVariables.h"

namespace orvane::explorer {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

using Cells = std::function<QString(const SweepOutcome&, std::size_t row)>;

// A column of numbers that a failed case leaves empty.
Cells Result(std::function<QString(const SweepOutcome&, const study::CaseSummary&)> cell) {
  return [cell = std::move(cell)](const SweepOutcome& o, std::size_t row) {
    const study::CaseSummary& s = o.summaries[row];
    return s.ok ? cell(o, s) : QString();
  };
}

// In the window's style of the quantity the unit measures; the CSV export keeps every digit.
QString Number(const SweepOutcome& o, double value, const std::string& unit) {
  return Q(ShownNumber(value, unit, o.request.base.decimalSeparator));
}

void AddQuantities(std::vector<SweepTable::Column>& columns, bool unitMm, bool converged) {
  for (std::size_t at = 0; at < study::kQuantityCount; ++at) {
    const study::QuantityInfo& q = study::kQuantities[at];
    const QString name = q.name;
    const std::string shownUnit = ShownUnits(study::QuantityUnit(q, unitMm));
    const QString unit = Q(shownUnit);
    const auto inUnit = [q](const SweepOutcome& o, double value) {
      return study::InChosenUnit(q, value, o.request.base.UnitMm());
    };
    if (!converged) {
      columns.push_back({name + " (" + unit + ")", false,
                         Result([=](const SweepOutcome& o, const study::CaseSummary& s) {
                           return Number(o, inUnit(o, s.Values()[at]), shownUnit);
                         })});
      continue;
    }
    columns.push_back({name + " converged (" + unit + ")", false,
                       Result([=](const SweepOutcome& o, const study::CaseSummary& s) {
                         if (!s.converged) return QString();
                         return Number(o, inUnit(o, (*s.converged)[at].value), shownUnit);
                       })});
    columns.push_back({name + " error (%)", false,
                       Result([=](const SweepOutcome& o, const study::CaseSummary& s) {
                         if (!s.converged) return QString();
                         return Number(o, (*s.converged)[at].error * 100.0, "%");
                       })});
  }
}

// Whether every case of the sweep has the option: given fixed, or varied.
bool Taken(const SweepOutcome& outcome, std::string_view option) {
  const std::size_t row = *solver::ModelInputIndex(option);
  if (!outcome.request.modelTexts[row].empty()) return true;
  return std::any_of(outcome.request.varied.begin(), outcome.request.varied.end(),
                     [row](const study::VariedInput& v) {
                       return study::IsModelOption(v.field) && study::ModelRow(v.field) == row;
                     });
}

// The model's own results, as the CSV gives them: the meniscus pressure and the capillary
// number with a surface tension, the largest deflection with a cover.
void AddModelResults(std::vector<SweepTable::Column>& columns, const SweepOutcome& outcome) {
  using Value = double (*)(const solver::ModelResults&, solver::Unit);
  const auto add = [&columns](const std::string& unit, const std::string& heading, Value value) {
    columns.push_back({Q(heading + " (" + unit + ")"), false,
                       Result([=](const SweepOutcome& o, const study::CaseSummary& s) {
                         if (!s.model) return QString();
                         const solver::Unit u = solver::UnitOf(o.request.base.UnitMm());
                         return Number(o, value(*s.model, u), unit);
                       })});
  };
  if (Taken(outcome, "sigma")) {
    add("Pa", "p_men",
        [](const solver::ModelResults& m, solver::Unit) { return m.meniscusPressure; });
    add("-", "Ca", [](const solver::ModelResults& m, solver::Unit) { return m.capillaryNumber; });
  }
  if (Taken(outcome, "cover-modulus")) {
    const std::string length(solver::LengthUnitName(solver::UnitOf(outcome.request.base.UnitMm())));
    add(length, "cover deflection", [](const solver::ModelResults& m, solver::Unit u) {
      return static_cast<double>(m.maxDeflection * solver::LengthFromCm(u));
    });
  }
}

std::vector<SweepTable::Column> ColumnsOf(const SweepOutcome& outcome) {
  const bool mm = outcome.request.base.UnitMm();
  std::vector<SweepTable::Column> columns;
  columns.push_back({"case", false, [](const SweepOutcome&, std::size_t row) {
                       return QString::number(row + 1);
                     }});
  for (const study::VariedInput& varied : outcome.request.varied) {
    columns.push_back({Q(VariableSymbol(varied.field) + " (" +
                         VariableShownUnit(varied.field, solver::UnitOf(mm)) + ")"),
                       false, [variable = varied.field](const SweepOutcome& o, std::size_t row) {
                         return Q(o.VariedText(row, variable));
                       }});
  }
  columns.push_back({"N", false, Result([](const SweepOutcome&, const study::CaseSummary& s) {
                       return QString::number(s.N);
                     })});
  columns.push_back({"passes", false, Result([](const SweepOutcome&, const study::CaseSummary& s) {
                       return QString::number(s.Passes);
                     })});
  AddQuantities(columns, mm, false);
  AddModelResults(columns, outcome);
  if (outcome.request.converged) AddQuantities(columns, mm, true);
  columns.push_back({"status", true, [](const SweepOutcome& o, std::size_t row) {
                       return Q(o.summaries[row].status);
                     }});
  columns.push_back({"warnings", true, [](const SweepOutcome& o, std::size_t row) {
                       return Q(o.summaries[row].warnings);
                     }});
  return columns;
}

}  // namespace

void SweepTable::Show(std::shared_ptr<const SweepOutcome> outcome) {
  beginResetModel();
  outcome_ = std::move(outcome);
  columns_ = outcome_ ? ColumnsOf(*outcome_) : std::vector<Column>{};
  endResetModel();
}

int SweepTable::rowCount(const QModelIndex& parent) const {
  return outcome_ && !parent.isValid() ? static_cast<int>(outcome_->summaries.size()) : 0;
}

int SweepTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant SweepTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columnCount()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return columns_[static_cast<std::size_t>(section)].header;
}

QVariant SweepTable::data(const QModelIndex& index, int role) const {
  if (!outcome_ || !index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const Column& column = columns_[static_cast<std::size_t>(index.column())];
  if (role == Qt::DisplayRole) return column.cells(*outcome_, row);
  if (role == Qt::ForegroundRole && !outcome_->summaries[row].ok) {
    return QBrush(QColor(0xb0, 0x00, 0x00));
  }
  if (role == Qt::TextAlignmentRole && !column.text) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

}  // namespace orvane::explorer
