#pragma once

#include <QGroupBox>
#include <array>

#include "explorer/ModelInputs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace orvane::explorer {

// The "Model" group: the options beyond the legacy model, off until its title is checked. A
// check box per option and a field per value; typing runs once it pauses, as the inputs do.
class ModelGroup : public QGroupBox {
  Q_OBJECT

 public:
  ModelGroup(int typingPauseMs, QWidget* parent);

  // The group as it stands, typing included.
  ModelTexts Texts() const;
  // Shows `texts` in `unit`; a field being typed keeps its cursor where its text is the same.
  void Show(const ModelTexts& texts, solver::Unit unit);
  // Marks the fields with a problem, red, with the problem as their tooltip.
  void Mark(const std::array<std::optional<std::string>, kModelFieldCount>& problems);

 signals:
  // The user changed the group and stopped typing (or pressed Enter, or clicked a box).
  void committed();
  // A field's text changed; it is committed when typing pauses.
  void edited();

 private:
  void Enable();

  std::array<QCheckBox*, kModelChoiceCount> choices_{};
  std::array<QLineEdit*, kModelFieldCount> fields_{};
  std::array<QLabel*, kModelFieldCount> captions_{};
  std::array<QLabel*, kModelFieldCount> units_{};
  QTimer* typingPause_ = nullptr;
};

}  // namespace orvane::explorer
