#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "explorer/SweepStudy.h"

namespace orvane::explorer {

// The cases of a finished sweep as a table: number, the varied inputs as typed, N and passes,
// the summary values in the sweep's unit, the status (a failed case's error with its reason)
// and the warnings. Rows are made as they are shown, so a large sweep costs no more than its
// summaries.
class SweepTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Show(std::shared_ptr<const SweepOutcome> outcome);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString Cell(std::size_t row, std::size_t column) const;

  std::shared_ptr<const SweepOutcome> outcome_;
};

}  // namespace orvane::explorer
