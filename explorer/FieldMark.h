#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace orvane::explorer {

// Marks a field and its caption red with the problem as the field's tooltip, or gives them back
// their look and `tip` when there is none. A field already marked so is left as it is.
void MarkField(QLineEdit& field, QLabel& caption, const QString& problem, const QString& tip);

}  // namespace orvane::explorer
