#include "app/CoaterMain.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/FileListBox.h"
#include "app/UnitItems.h"
#include "run/RunCase.h"
#include "run/RunSequence.h"
#include "run/UnitSwitch.h"
#include "widgets/Glyphs.h"
#include "widgets/UiFont.h"

namespace orvane::gui {

namespace {

// A run's notifier in the window: boxes go to the window's notifier, and a completed run
// re-reads the window's own file list.
class WindowRunNotifier : public run::Notifier {
 public:
  WindowRunNotifier(run::Notifier& boxes, TForm1& window) : boxes_(boxes), window_(window) {}
  void ShowMessage(const std::string& text) override { boxes_.ShowMessage(text); }
  void ShowError(const std::string& text) override { boxes_.ShowError(text); }
  void ShowCompletion() override { boxes_.ShowCompletion(); }
  void RefreshFileList() override { window_.RefreshFileList(); }
  void StageFinished(run::RunStage stage) override { boxes_.StageFinished(stage); }

 private:
  run::Notifier& boxes_;
  TForm1& window_;
};

}  // namespace

TForm1::TForm1(run::Notifier& notifier, char decimalSeparator, QWidget* parent)
    : QWidget(parent), notifier_(&notifier), decimalSeparator_(decimalSeparator) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Orvane Coater Analysis"));
  setWindowIcon(ProgramIcon());
  setFont(UiFont(12));
  resize(564, 467);
  BuildPanels();
  SetTabOrder();
  edits_[0]->setFocus();
  FormCreate();
}

void TForm1::FormCreate() {
  // Already item 0 from the window's definition, so this raises no unit switch.
  unitGroup_->button(0)->setChecked(true);
  state_.UnitMm = true;
}

void TForm1::BitBtn1Click() {
  run::WindowInputs inputs;
  inputs.unit = app::RunUnit(unitGroup_->checkedId());
  for (std::size_t i = 0; i < edits_.size(); ++i)
    inputs.fields[i] = edits_[i]->text().toStdString();
  inputs.saveFileName = saveFileName_->text().toStdString();
  WindowRunNotifier notifier(*notifier_, *this);
  run::RunCase({inputs, decimalSeparator_}, {run::ResultFileUse::kWrite, {}, &notifier}, state_);
}

void TForm1::BitBtn4Click() {
  close();
}

void TForm1::RadioGroup1Click() {
  run::UnitTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = edits_[i]->text().toStdString();
  const run::UnitSwitchResult result =
      run::SwitchUnit(app::SwitchTarget(unitGroup_->checkedId()), texts, decimalSeparator_);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    unitLabels_[i]->setText(QString::fromStdString(result.captions[i]));
    unitLabels_[i]->adjustSize();
    edits_[i]->setText(QString::fromStdString(result.texts[i]));
  }
  if (result.error) {
    HandleError(*result.error);
    return;
  }
  state_.UnitMm = result.toMm;
}

void TForm1::RefreshFileList() {
  fileList_->Refresh();
}

void TForm1::HandleError(const std::string& message) {
  notifier_->ShowError(message);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Controls leave Enter unhandled, so it arrives here from every one of them: the default
  // button runs, except while the Close button has the focus.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    if (closeButton_->hasFocus()) {
      BitBtn4Click();
    } else {
      BitBtn1Click();
    }
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orvane::gui
