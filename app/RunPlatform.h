#pragma once

#include <string>

namespace orvane::app {

// The three writing stages of the result file, in the order a run calls them.
enum class RunStage { kOperatingCondition, kResultHeader, kResultTable };

// What a run needs from the program around it. The window shows dialogs; the command-line
// runner and the tests record what would have been shown.
class RunPlatform {
 public:
  virtual ~RunPlatform() = default;
  // The simple modal message: the text and one OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // The application-level error box for an error that ended a run.
  virtual void ShowError(const std::string& text) = 0;
  // The completion dialog, shown modally after a run that went through all its stages.
  virtual void ShowCompletion() = 0;
  // Re-reads the file list so that a new result file shows.
  virtual void RefreshFileList() = 0;
  // Called when a writing stage has returned, opened or not, with the file closed again; lets
  // a caller watch or disturb the file between the stages. Not called when a stage throws.
  virtual void StageFinished(RunStage /*stage*/) {}
};

}  // namespace orvane::app
