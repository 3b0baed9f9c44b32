#include "explorer/ExplorerModel.h"

#include <utility>

#include "report/NumberForms.h"
#include "run/UnitSwitch.h"

namespace orvane::explorer {

ExplorerModel::ExplorerModel(char decimalSeparator, QObject* parent)
    : ExplorerModel(decimalSeparator, nullptr, parent) {}

ExplorerModel::ExplorerModel(char decimalSeparator, LiveCaseRunner::Compute compute,
                             QObject* parent)
    : QObject(parent),
      separator_(decimalSeparator),
      inputs_(run::StartUpInputs(decimalSeparator)),
      modelTexts_(StartUpModelTexts(inputs_.unit, decimalSeparator)),
      ranModel_(modelTexts_),
      runner_(compute ? new LiveCaseRunner(std::move(compute), this) : new LiveCaseRunner(this)) {
  connect(runner_, &LiveCaseRunner::finished, this, &ExplorerModel::Finished);
  connect(runner_, &LiveCaseRunner::converged, this, &ExplorerModel::ConvergedFound);
  Submit();
}

void ExplorerModel::SetField(std::size_t field, const std::string& text, int drag) {
  if (field >= inputs_.fields.size()) return;
  const CaseInputs before = Now();
  inputs_.fields[field] = text;
  Remember(before, drag);
  Submit();
}

void ExplorerModel::SetInputs(const run::WindowInputs& inputs) {
  const CaseInputs before = Now();
  inputs_ = inputs;
  Remember(before);
  // The cover's thickness is typed in the unit, which may have changed under its text.
  if (const ModelCheck check = CheckModelTexts(modelTexts_, inputs_.unit, separator_);
      check.Runnable()) {
    options_ = check.options;
  }
  emit inputsChanged();
  Submit();
}

bool ExplorerModel::Undo() {
  const auto back = history_.Undo(Now(), AllNumbers(inputs_, separator_));
  Restore(back);
  return back.has_value();
}

bool ExplorerModel::Redo() {
  const auto forth = history_.Redo(Now(), AllNumbers(inputs_, separator_));
  Restore(forth);
  return forth.has_value();
}

void ExplorerModel::Restore(const std::optional<CaseInputs>& step) {
  if (!step) return;
  inputs_ = step->inputs;
  // The group's texts were kept in the unit of their inputs, so a unit switch undoes whole.
  modelTexts_ = step->model;
  if (const ModelCheck check = CheckModelTexts(modelTexts_, inputs_.unit, separator_);
      check.Runnable()) {
    options_ = check.options;
    ranModel_ = modelTexts_;
  }
  emit inputsChanged();
  emit historyChanged();
  Submit();
}

void ExplorerModel::SwitchModelTexts() {
  for (std::size_t i = 0; i < kModelFieldCount; ++i) {
    modelTexts_.fields[i] = SwitchedModelText(i, modelTexts_.fields[i], inputs_.unit, separator_);
  }
}

void ExplorerModel::ForgetHistory() {
  history_.Clear();
  emit historyChanged();
}

CaseInputs ExplorerModel::Now() const {
  return {inputs_, modelTexts_};
}

void ExplorerModel::Remember(const CaseInputs& before, int drag) {
  // Text that could not run is no step: undoing the change after it goes to the inputs before.
  if (SameInputs(before, Now()) || !AllNumbers(before.inputs, separator_)) return;
  history_.Record(before, drag);
  emit historyChanged();
}

std::optional<std::string> ExplorerModel::SetUnitMm(bool mm) {
  if (mm == UnitMm()) return std::nullopt;
  run::UnitTexts texts;
  std::copy_n(inputs_.fields.begin(), texts.size(), texts.begin());
  const run::UnitSwitchResult switched = run::SwitchUnit(solver::UnitOf(mm), texts, separator_);
  if (switched.error) return switched.error;
  const CaseInputs before = Now();
  std::copy(switched.texts.begin(), switched.texts.end(), inputs_.fields.begin());
  inputs_.unit = solver::UnitOf(mm);
  SwitchModelTexts();
  Remember(before);
  emit inputsChanged();
  Submit();
  return std::nullopt;
}

void ExplorerModel::SetModel(const ModelTexts& texts) {
  // An undo goes back to the options that last ran, not to a half-typed field.
  const CaseInputs before{inputs_, ranModel_};
  const bool changed = texts != modelTexts_;
  modelTexts_ = texts;
  if (changed) emit modelChanged();
  const ModelCheck check = CheckModelTexts(texts, inputs_.unit, separator_);
  if (!check.Runnable() || check.options == options_) return;
  options_ = check.options;
  ranModel_ = texts;
  Remember(before);
  Submit();
}

void ExplorerModel::ShowFile(const report::ResultFileData& data, const std::string& name) {
  auto shown = std::make_shared<CaseResult>();
  shown->state = report::StateFromResultFile(data);
  shown->ok = data.summary.has_value();
  if (!shown->ok) shown->error = "the run that wrote this file failed; it holds no results";
  run::WindowInputs inputs = inputs_;
  inputs.unit = solver::UnitOf(data.unitMm);
  for (std::size_t i = 0; i < inputs.fields.size(); ++i) {
    inputs.fields[i] = report::FormatGeneral(data.conditions[i], 15, 0, separator_);
  }
  const CaseInputs before = Now();
  inputs_ = inputs;
  // A legacy file turns the options off; an extended one brings its own.
  options_ = shown->state.Model;
  modelTexts_ = ModelTextsOf(options_, modelTexts_, inputs_.unit, separator_);
  ranModel_ = modelTexts_;
  Remember(before);
  // Any case still running belongs to the inputs before the file.
  runner_->Submit({inputs_, separator_, options_});
  latest_ = shown;
  if (shown->ok) {
    lastGood_ = shown;
    shownInputs_ = inputs_;
  }
  converged_.reset();
  shownFile_ = name;
  emit inputsChanged();
  emit resultChanged();
  emit computingChanged();
}

void ExplorerModel::PinShown() {
  if (!lastGood_ || !shownInputs_) return;
  if (pinned_.size() == kMostPinned) pinned_.erase(pinned_.begin());
  pinned_.push_back({lastGood_, *shownInputs_});
  emit pinsChanged();
}

void ExplorerModel::ClearPins() {
  pinned_.clear();
  emit pinsChanged();
}

const solver::CalculationState* ExplorerModel::Shown() const {
  return lastGood_ ? &lastGood_->state : nullptr;
}

void ExplorerModel::Submit() {
  const bool was = Computing();
  shownFile_.clear();
  asked_[runner_->Submit({inputs_, separator_, options_, profilePlace_})] = inputs_;
  if (!was) emit computingChanged();
}

void ExplorerModel::Finished(std::uint64_t request,
                             const std::shared_ptr<const CaseResult>& result) {
  const auto asked = asked_.find(request);
  const std::optional<run::WindowInputs> inputs =
      asked == asked_.end() ? std::nullopt : std::optional(asked->second);
  asked_.erase(asked_.begin(), asked_.upper_bound(request));
  if (!shownFile_.empty()) return;  // the file stays until the inputs change
  // Told after the result is in place, so that the mark goes when the case is drawn.
  const bool computing = Computing();
  latest_ = result;
  if (result->ok) {
    lastGood_ = result;
    shownInputs_ = inputs;
  }
  converged_.reset();
  if (result->ok && runner_->Converges()) converged_ = std::make_shared<const ConvergedCase>();
  emit resultChanged();
  if (!computing) emit computingChanged();
}

void ExplorerModel::ConvergedFound(std::uint64_t,
                                   const std::shared_ptr<const ConvergedCase>& result) {
  if (!shownFile_.empty()) return;
  converged_ = result;
  emit convergedChanged();
}

}  // namespace orvane::explorer
