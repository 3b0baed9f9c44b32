#include "explorer/TargetView.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "explorer/ExplorerModel.h"
#include "explorer/NewestWinsRunner.h"
#include "explorer/TargetRequest.h"
#include "solver/Inputs.h"

namespace orvane::explorer {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TargetView::TargetView(const ExplorerModel& model, QWidget* parent)
    : QWidget(parent), model_(model), runner_(new NewestWinsRunner(this)) {
  setObjectName("TargetView");
  runner_->setObjectName("TargetRunner");
  auto* layout = new QVBoxLayout(this);
  form_ = new QWidget(this);
  form_->setObjectName("TargetForm");
  new QFormLayout(form_);
  layout->addWidget(form_);
  hp_ = AddField("TargetHp");
  hp_->setText(QString("0%105").arg(model_.DecimalSeparator()));
  from_ = AddField("TargetFrom");
  to_ = AddField("TargetTo");
  tolerance_ = AddField("TargetTolerance");
  auto* note = new QLabel(
      "The smallest minimum gap H0 whose coating thickness reaches the wanted Hp, every other "
      "input as in the window, in the window's unit. An empty field takes the default shown in "
      "it.",
      this);
  note->setObjectName("TargetNote");
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  run_ = new QPushButton("Find gap", this);
  run_->setObjectName("TargetRun");
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("TargetCancel");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("TargetProgress");
  progress_->setTextVisible(false);
  apply_ = new QPushButton("Apply gap to the case", this);
  apply_->setObjectName("TargetApply");
  apply_->setToolTip("Puts the gap found into the Minimum Gap field and runs the case");
  apply_->setEnabled(false);
  buttons->addWidget(run_);
  buttons->addWidget(cancel_);
  buttons->addWidget(apply_);
  buttons->addWidget(progress_, 1);
  layout->addLayout(buttons);
  result_ = new QLabel(this);
  result_->setObjectName("TargetResult");
  result_->setWordWrap(true);
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  result_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(result_, 1);
  Idle();
  ShowUnit();
  connect(&model_, &ExplorerModel::inputsChanged, this, &TargetView::ShowUnit);
  connect(run_, &QPushButton::clicked, this, [this] { Run(); });
  for (QLineEdit* field : {hp_, from_, to_, tolerance_}) {
    connect(field, &QLineEdit::returnPressed, this, [this] { Run(); });
  }
  connect(cancel_, &QPushButton::clicked, this, &TargetView::Cancel);
  connect(apply_, &QPushButton::clicked, this, [this] { emit applyGap(found_); });
  connect(runner_, &NewestWinsRunner::progress, this, [this](std::size_t runs) {
    Say(QString("Searching: %1 runs so far...").arg(runs), false);
  });
  connect(runner_, &NewestWinsRunner::cancelled, this, &TargetView::Stopped);
}

QLineEdit* TargetView::AddField(const char* objectName) {
  auto* caption = new QLabel(form_);
  caption->setObjectName(QString(objectName) + "Caption");
  auto* field = new QLineEdit(form_);
  field->setObjectName(objectName);
  static_cast<QFormLayout*>(form_->layout())->addRow(caption, field);
  captions_.push_back(caption);
  return field;
}

void TargetView::ShowUnit() {
  const std::string unit(solver::LengthUnitName(model_.Inputs().unit));
  const auto defaults = TargetDefaults(model_.Inputs().unit, model_.DecimalSeparator());
  const std::array<std::string, 4> captions = {
      "Wanted coating thickness Hp (" + unit + ")", "Smallest gap searched (" + unit + ")",
      "Largest gap searched (" + unit + ")", "Relative tolerance"};
  for (std::size_t i = 0; i < captions.size(); ++i) captions_[i]->setText(Q(captions[i]));
  from_->setPlaceholderText(Q(defaults.from));
  to_->setPlaceholderText(Q(defaults.to));
  tolerance_->setPlaceholderText(Q(defaults.tolerance));
}

void TargetView::Ask(const TargetAsked& asked) {
  hp_->setText(Q(asked.hp));
  from_->setText(Q(asked.from));
  to_->setText(Q(asked.to));
  tolerance_->setText(Q(asked.tolerance));
}

TargetAsked TargetView::Asked() const {
  return {hp_->text().toStdString(), from_->text().toStdString(), to_->text().toStdString(),
          tolerance_->text().toStdString()};
}

bool TargetView::Run() {
  auto made = TargetFor(Asked(), model_.Inputs(), model_.DecimalSeparator());
  if (const auto* error = std::get_if<std::string>(&made)) {
    Say(Q(*error), true);
    return false;
  }
  const study::TargetRequest options = std::get<study::TargetRequest>(std::move(made));
  outcome_.reset();
  apply_->setEnabled(false);
  cancel_->setEnabled(true);
  progress_->setRange(0, 0);  // the number of runs is not known ahead
  Say("Searching...", false);
  runner_->Start([this, options](const study::StudyControl& control) -> NewestWinsRunner::Deliver {
    const study::TargetOutcome outcome = study::FindTargetGap(options, control);
    if (control.Stopping()) return {};
    return [this, outcome, options] { Finished(outcome, options); };
  });
  return true;
}

void TargetView::Cancel() {
  if (!runner_->Busy()) return;
  runner_->Cancel();
  Say("Cancelling: the run under way finishes first...", false);
}

bool TargetView::Running() const {
  return runner_->Busy();
}

void TargetView::Finished(const study::TargetOutcome& outcome,
                          const study::TargetRequest& options) {
  outcome_ = outcome;
  Idle();
  const TargetAnswer answer = DescribeTarget(outcome, options);
  Say(Q(answer.text).trimmed(), answer.failed);
  // The first line reads "H0 (mm) = <gap>", to the digits the tolerance justifies.
  const QString first = Q(answer.text).section('\n', 0, 0);
  found_ = answer.failed || !first.startsWith("H0") ? QString() : first.section("= ", 1).trimmed();
  apply_->setEnabled(!found_.isEmpty());
  emit ended();
}

void TargetView::Stopped() {
  Idle();
  Say("Cancelled: no gap found.", false);
  emit ended();
}

void TargetView::Idle() {
  cancel_->setEnabled(false);
  progress_->setRange(0, 1);
  progress_->setValue(0);
}

void TargetView::Say(const QString& text, bool error) {
  result_->setStyleSheet(error ? "color: #b00000" : "");
  result_->setText(text);
}

QString TargetView::ResultText() const {
  return result_->text();
}

}  // namespace orvane::explorer
