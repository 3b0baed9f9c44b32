#include "explorer/ModelGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "explorer/FieldMark.h"

namespace orvane::explorer {

ModelGroup::ModelGroup(int typingPauseMs, QWidget* parent) : QGroupBox("Model", parent) {
  setObjectName("ModelGroup");
  setCheckable(true);
  setChecked(false);
  setToolTip(
      "Beyond the legacy model: a power-law liquid, the meniscus's capillary pressure, a "
      "compliant roll cover. Off, every number is the legacy model's.");
  typingPause_ = new QTimer(this);
  typingPause_->setSingleShot(true);
  typingPause_->setInterval(typingPauseMs);
  connect(typingPause_, &QTimer::timeout, this, &ModelGroup::committed);
  auto* grid = new QGridLayout(this);
  int row = 0;
  for (std::size_t c = 0; c < kModelChoiceCount; ++c) {
    choices_[c] = new QCheckBox(kModelChoices[c].title, this);
    choices_[c]->setObjectName(kModelChoices[c].name);
    grid->addWidget(choices_[c], row++, 0, 1, 3);
    connect(choices_[c], &QCheckBox::clicked, this, [this] {
      Enable();
      typingPause_->stop();
      emit committed();
    });
    for (std::size_t i = 0; i < kModelFieldCount; ++i) {
      if (kModelFields[i].choice != c) continue;
      const ModelFieldRow& field = kModelFields[i];
      captions_[i] = new QLabel(QString::fromUtf8(field.title), this);
      captions_[i]->setObjectName(QString(field.name) + "Caption");
      captions_[i]->setIndent(20);
      fields_[i] = new QLineEdit(this);
      fields_[i]->setObjectName(field.name);
      fields_[i]->setToolTip(QString::fromUtf8(field.tip));
      captions_[i]->setToolTip(QString::fromUtf8(field.tip));
      units_[i] = new QLabel(this);
      units_[i]->setObjectName(QString(field.name) + "Unit");
      grid->addWidget(captions_[i], row, 0);
      grid->addWidget(fields_[i], row, 1);
      grid->addWidget(units_[i], row++, 2);
      connect(fields_[i], &QLineEdit::textEdited, this, [this] {
        typingPause_->start();
        emit edited();
      });
      connect(fields_[i], &QLineEdit::returnPressed, this, [this] {
        typingPause_->stop();
        emit committed();
      });
    }
  }
  connect(this, &QGroupBox::clicked, this, [this] {
    Enable();
    typingPause_->stop();
    emit committed();
  });
}

ModelTexts ModelGroup::Texts() const {
  ModelTexts texts;
  texts.on = isChecked();
  for (std::size_t c = 0; c < kModelChoiceCount; ++c) texts.chosen[c] = choices_[c]->isChecked();
  for (std::size_t i = 0; i < kModelFieldCount; ++i) {
    texts.fields[i] = fields_[i]->text().toStdString();
  }
  return texts;
}

void ModelGroup::Show(const ModelTexts& texts, solver::Unit unit) {
  setChecked(texts.on);
  for (std::size_t c = 0; c < kModelChoiceCount; ++c) choices_[c]->setChecked(texts.chosen[c]);
  for (std::size_t i = 0; i < kModelFieldCount; ++i) {
    const QString text = QString::fromStdString(texts.fields[i]);
    if (fields_[i]->text() != text) fields_[i]->setText(text);
    units_[i]->setText(QString::fromStdString(ModelFieldUnit(i, unit)));
  }
  Enable();
}

void ModelGroup::Mark(const std::array<std::optional<std::string>, kModelFieldCount>& problems) {
  for (std::size_t i = 0; i < kModelFieldCount; ++i) {
    const QString problem = problems[i] ? QString::fromStdString(*problems[i]) : QString();
    MarkField(*fields_[i], *captions_[i], problem, QString::fromUtf8(kModelFields[i].tip));
  }
}

// A field counts only while its option is chosen and the group is on.
void ModelGroup::Enable() {
  for (std::size_t i = 0; i < kModelFieldCount; ++i) {
    const bool chosen = isChecked() && choices_[kModelFields[i].choice]->isChecked();
    fields_[i]->setEnabled(chosen);
    captions_[i]->setEnabled(chosen);
    units_[i]->setEnabled(chosen);
  }
}

}  // namespace orvane::explorer
