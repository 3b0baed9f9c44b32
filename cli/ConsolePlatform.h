#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/RunPlatform.h"

namespace orvane::cli {

// Shows a run's messages as lines on a stream (stderr for the runner). Errors that end the run
// are left to the runner, which writes them with the reason the inputs give.
class ConsolePlatform : public app::RunPlatform {
 public:
  explicit ConsolePlatform(std::ostream& messages) : messages_(messages) {}
  void ShowMessage(const std::string& text) override {
    messages_ << "orvane-cli: " << text << '\n';
  }
  void ShowError(const std::string&) override {}
  void ShowCompletion() override {}
  void RefreshFileList() override {}

 private:
  std::ostream& messages_;
};

}  // namespace orvane::cli
