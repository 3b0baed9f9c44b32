#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <vector>

#include "explorer/SweepStudy.h"

namespace orvane::explorer {

// The cases of a finished sweep as a table: number, the varied inputs as typed, N and passes,
// the summary values in the sweep's unit (and their converged values and errors, when asked
// for), the status (a failed case's error with its reason) and the warnings. Rows are made as they
// are shown, so a large sweep costs no more than its summaries.
class SweepTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Column {
    QString header;
    bool text = false;  // left-aligned words, not numbers
    std::function<QString(const SweepOutcome&, std::size_t row)> cells;
  };

  using QAbstractTableModel::QAbstractTableModel;

  void Show(std::shared_ptr<const SweepOutcome> outcome);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::shared_ptr<const SweepOutcome> outcome_;
  std::vector<Column> columns_;
};

}  // namespace orvane::explorer
