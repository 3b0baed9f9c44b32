#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "explorer/ExplorerRun.h"
#include "explorer/InputHistory.h"
#include "explorer/LiveCaseRunner.h"
#include "explorer/ModelInputs.h"
#include "explorer/PinnedCases.h"
#include "report/ResultReader.h"
#include "run/RunSequence.h"

namespace orvane::explorer {

// What the explorer shows, without widgets: the six input texts and the unit, the newest
// finished case (run live on every change) or a result file read back.
class ExplorerModel : public QObject {
  Q_OBJECT

 public:
  explicit ExplorerModel(char decimalSeparator, QObject* parent = nullptr);
  ExplorerModel(char decimalSeparator, LiveCaseRunner::Compute compute, QObject* parent);

  char DecimalSeparator() const { return separator_; }
  const run::WindowInputs& Inputs() const { return inputs_; }
  bool UnitMm() const { return inputs_.unit == solver::Unit::kMm; }

  // Each starts a new case, superseding any still running, and is a step to undo. Steps of one
  // slider drag (the same nonzero `drag`) are one step.
  void SetField(std::size_t field, const std::string& text, int drag = 0);
  void SetInputs(const run::WindowInputs& inputs);
  // Converts the five length and speed texts as the calculator's unit switch does; a text
  // that is not a number stops the switch, as there.
  std::optional<std::string> SetUnitMm(bool mm);

  // The "Model" group as typed, and the options the cases run with: those of the newest
  // texts that could be run (a text with a problem keeps the options before it).
  const ModelTexts& Model() const { return modelTexts_; }
  const solver::ModelOptions& Options() const { return options_; }
  // Starts a new case when the options change.
  void SetModel(const ModelTexts& texts);

  // Shows a file read back: its inputs, model options and grid, until the next change.
  void ShowFile(const report::ResultFileData& data, const std::string& name);

  // The inputs before the last change (or after the last undone one), run again; false when
  // there is no such step.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // The inputs set so far become where undoing stops, as at start-up.
  void ForgetHistory();

  // The newest finished case, ok or failed; null before the first.
  const CaseResult* Latest() const { return latest_.get(); }
  // The grid-converged answers of Latest(), computing until they arrive; null where there are
  // none to find (a failed case, a file shown).
  const ConvergedCase* Converged() const { return converged_.get(); }
  // The case the charts draw: the newest that ran, or the file shown; null before the first.
  const CaseResult* ShownCase() const { return lastGood_.get(); }
  // The grid the charts draw: the newest case that finished, or the file shown.
  const solver::CalculationState* Shown() const;
  // The inputs of the case the charts draw, as they were typed; null before the first.
  const run::WindowInputs* ShownInputs() const { return shownInputs_ ? &*shownInputs_ : nullptr; }
  // Keeps the case the charts draw to compare later ones with (the oldest goes past
  // kMostPinned); nothing before the first case.
  void PinShown();
  void ClearPins();
  const std::vector<PinnedCase>& Pinned() const { return pinned_; }
  // The file shown, when the charts come from one.
  const std::string& ShownFile() const { return shownFile_; }
  // A case or its converged answers are still being found.
  bool Busy() const { return runner_->Busy(); }
  // The inputs asked for have not given their case yet: what is shown is an older one.
  bool Computing() const { return !asked_.empty() && shownFile_.empty(); }
  // Where the window draws the profiles across the gap (0 the meniscus, 1 the nip): the
  // charts of the next cases are built there with them.
  void SetProfilePlace(double place) { profilePlace_ = place; }

 signals:
  void inputsChanged();
  // The Model group's texts changed, whether or not they could be run.
  void modelChanged();
  void resultChanged();
  void convergedChanged();
  void pinsChanged();
  void historyChanged();
  // Computing() changed.
  void computingChanged();

 private:
  void Submit();
  // Keeps `before` to undo to, when the inputs now differ from it.
  void Remember(const CaseInputs& before, int drag = 0);
  void Restore(const std::optional<CaseInputs>& step);
  CaseInputs Now() const;
  // Retypes the cover thickness in the unit now shown.
  void SwitchModelTexts();
  void Finished(std::uint64_t request, const std::shared_ptr<const CaseResult>& result);
  void ConvergedFound(std::uint64_t request, const std::shared_ptr<const ConvergedCase>& result);

  char separator_;
  run::WindowInputs inputs_;
  ModelTexts modelTexts_;
  ModelTexts ranModel_;  // the group as it last ran: what an undo of a change to it gives back
  solver::ModelOptions options_;
  LiveCaseRunner* runner_;
  std::shared_ptr<const CaseResult> latest_;
  std::shared_ptr<const CaseResult> lastGood_;
  std::shared_ptr<const ConvergedCase> converged_;
  std::string shownFile_;
  // The inputs of each case still on its way, by request number, so that a finished case
  // knows whose it is.
  std::map<std::uint64_t, run::WindowInputs> asked_;
  std::optional<run::WindowInputs> shownInputs_;
  std::vector<PinnedCase> pinned_;
  InputHistory history_;
  double profilePlace_ = -1.0;
};

}  // namespace orvane::explorer
