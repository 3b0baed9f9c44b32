#include "explorer/VariableChoice.h"

#include <QComboBox>
#include <QStandardItemModel>

#include "explorer/SweepVariableWords.h"
#include "study/SweepVariables.h"

namespace orvane::explorer {

void OfferOptions(QComboBox& choice, const std::array<std::string, kModelFieldCount>& taken,
                  const std::string& verb) {
  auto* items = qobject_cast<QStandardItemModel*>(choice.model());
  for (std::size_t i = 0; i < study::kVariableCount; ++i) {
    const std::string name(study::VariableName(i));
    const int at = choice.findData(QString::fromStdString(name));
    if (at < 0) continue;
    QStandardItem* item = items->item(at);
    const auto off = VariableOff(i, taken, verb);
    item->setEnabled(!off);
    item->setToolTip(QString::fromStdString(VariableTitle(i) + (off ? ". " + *off : "")));
  }
}

}  // namespace orvane::explorer
