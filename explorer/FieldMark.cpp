#include "explorer/FieldMark.h"

#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace orvane::explorer {

void MarkField(QLineEdit& field, QLabel& caption, const QString& problem, const QString& tip) {
  if (field.property("problem").toString() == problem) return;
  field.setProperty("problem", problem);
  field.setToolTip(problem.isEmpty() ? tip : problem);
  field.setStyleSheet(problem.isEmpty()
                          ? QString()
                          : "QLineEdit { background: #ffe4e4; border: 2px solid #c00000; }");
  caption.setStyleSheet(problem.isEmpty() ? QString() : "QLabel { color: #b00000; }");
}

}  // namespace orvane::explorer
