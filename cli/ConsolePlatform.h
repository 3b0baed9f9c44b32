#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/RunPlatform.h"

namespace orvane::cli {

// Shows a run's messages and errors as lines on a stream (stderr for the runner).
class ConsolePlatform : public app::RunPlatform {
 public:
  explicit ConsolePlatform(std::ostream& messages) : messages_(messages) {}
  void ShowMessage(const std::string& text) override { messages_ << text << '\n'; }
  void ShowError(const std::string& text) override { messages_ << text << '\n'; }
  void ShowCompletion() override {}
  void RefreshFileList() override {}

 private:
  std::ostream& messages_;
};

}  // namespace orvane::cli
