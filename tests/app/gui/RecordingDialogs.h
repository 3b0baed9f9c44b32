#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/DialogHost.h"

namespace orvane::gui::test {

// Records the boxes a window would have shown, in order, instead of opening them.
class RecordingDialogs : public DialogHost {
 public:
  void ShowMessage(const std::string& text) override { events.push_back("message: " + text); }
  void ShowErrorBox(const std::string& text) override { events.push_back("error: " + text); }
  void ShowCompletionDialog() override {
    events.push_back("completion");
    if (onCompletion) onCompletion();
  }

  std::vector<std::string> events;
  std::function<void()> onCompletion;  // looks at the window while the dialog would be up
};

}  // namespace orvane::gui::test
