#pragma once

#include <string>

namespace orvane::run {

// The three writing stages of the result file, in the order a run calls them.
enum class RunStage { kOperatingCondition, kResultHeader, kResultTable };

// How a run and the window tell the user what happened, and the hooks a run offers the
// program around it. The window shows modal boxes; the command line writes lines; studies and
// benchmarks stay silent and read the run's result; tests record.
class Notifier {
 public:
  virtual ~Notifier() = default;
  // The simple modal message: the text and one OK button.
  virtual void ShowMessage(const std::string& /*text*/) {}
  // The application-level error box for an error that ended a run or a unit switch.
  virtual void ShowError(const std::string& /*text*/) {}
  // The completion dialog, shown modally after a run that went through all its stages.
  virtual void ShowCompletion() {}
  // Re-reads the file list after a completed run, so that a new result file shows.
  virtual void RefreshFileList() {}
  // Called when a writing stage has returned, opened or not, with the file closed again; lets
  // a caller watch or disturb the file between the stages. Not called when a stage throws.
  virtual void StageFinished(RunStage /*stage*/) {}
};

}  // namespace orvane::run
