#include "explorer/SweepTable.h"

#include <QBrush>
#include <QColor>

#include "cli/Quantities.h"
#include "report/NumberForms.h"
#include "solver/Inputs.h"

namespace orvane::explorer {

namespace {

// After the case number and the varied inputs.
constexpr std::size_t kCountColumns = 2;  // N, passes
constexpr std::size_t kTextColumns = 2;   // status, warnings
// Enough digits to tell neighbouring cases apart; the CSV export keeps them all.
constexpr int kShownDigits = 6;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

void SweepTable::Show(std::shared_ptr<const SweepOutcome> outcome) {
  beginResetModel();
  outcome_ = std::move(outcome);
  endResetModel();
}

int SweepTable::rowCount(const QModelIndex& parent) const {
  return outcome_ && !parent.isValid() ? static_cast<int>(outcome_->summaries.size()) : 0;
}

int SweepTable::columnCount(const QModelIndex& parent) const {
  if (!outcome_ || parent.isValid()) return 0;
  return static_cast<int>(1 + outcome_->options.varied.size() + kCountColumns +
                          cli::kQuantityCount + kTextColumns);
}

QVariant SweepTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !outcome_) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  const auto& varied = outcome_->options.varied;
  const bool mm = outcome_->options.base.UnitMm();
  auto column = static_cast<std::size_t>(section);
  if (column == 0) return "case";
  if (--column < varied.size()) {
    const auto& input = solver::kInputs[varied[column].field];
    return Q(varied[column].name + " (" + solver::UnitName(input, solver::UnitOf(mm)) + ")");
  }
  column -= varied.size();
  if (column < kCountColumns) return column == 0 ? "N" : "passes";
  column -= kCountColumns;
  if (column < cli::kQuantityCount) {
    const auto& q = cli::kQuantities[column];
    return Q(std::string(q.name) + " (" + cli::QuantityUnit(q, mm) + ")");
  }
  return column == cli::kQuantityCount ? "status" : "warnings";
}

QVariant SweepTable::data(const QModelIndex& index, int role) const {
  if (!outcome_ || !index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  if (role == Qt::DisplayRole) return Cell(row, column);
  if (role == Qt::ForegroundRole && !outcome_->summaries[row].ok) {
    return QBrush(QColor(0xb0, 0x00, 0x00));
  }
  if (role == Qt::TextAlignmentRole &&
      column + kTextColumns < static_cast<std::size_t>(columnCount())) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QString SweepTable::Cell(std::size_t row, std::size_t column) const {
  const cli::CaseSummary& s = outcome_->summaries[row];
  const auto& varied = outcome_->options.varied;
  if (column == 0) return QString::number(row + 1);
  if (--column < varied.size()) return Q(outcome_->Inputs(row).fields[varied[column].field]);
  column -= varied.size();
  if (column < kCountColumns + cli::kQuantityCount && !s.ok) return {};
  if (column < kCountColumns) return QString::number(column == 0 ? s.N : s.Passes);
  column -= kCountColumns;
  if (column < cli::kQuantityCount) {
    const auto& q = cli::kQuantities[column];
    const double value = cli::InChosenUnit(q, s.Values()[column], outcome_->options.base.UnitMm());
    return Q(
        report::FormatGeneral(value, kShownDigits, 0, outcome_->options.base.decimalSeparator));
  }
  return Q(column == cli::kQuantityCount ? s.status : s.warnings);
}

}  // namespace orvane::explorer
