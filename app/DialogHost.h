#pragma once

#include <string>

namespace orvane::gui {

// The modal boxes of the program. The window reaches every dialog through this, so tests can
// record what would have been shown instead of blocking on a modal loop.
class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // The simple message dialog: the text and one OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // The application-level error box: an error icon, the error's text and one OK button.
  virtual void ShowErrorBox(const std::string& text) = 0;
  // The completion dialog, modal.
  virtual void ShowCompletionDialog() = 0;
};

}  // namespace orvane::gui
