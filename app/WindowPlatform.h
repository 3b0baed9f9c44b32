#pragma once

#include <functional>

#include "app/DialogHost.h"
#include "app/RunPlatform.h"

namespace orvane::gui {

// The run's view of the window: its messages and errors go to the window's dialogs, and the
// file-list refresh re-reads the window's file list.
class WindowPlatform : public app::RunPlatform {
 public:
  WindowPlatform(DialogHost& dialogs, std::function<void()> refreshFileList)
      : dialogs_(dialogs), refreshFileList_(std::move(refreshFileList)) {}

  void ShowMessage(const std::string& text) override { dialogs_.ShowMessage(text); }
  void ShowError(const std::string& text) override { dialogs_.ShowErrorBox(text); }
  void ShowCompletion() override { dialogs_.ShowCompletionDialog(); }
  void RefreshFileList() override { refreshFileList_(); }

 private:
  DialogHost& dialogs_;
  std::function<void()> refreshFileList_;
};

}  // namespace orvane::gui
