#pragma once

#include <string>

#include "app/RunPlatform.h"

namespace orvane::app {

// A platform that shows nothing, for callers that report a run's outcome themselves from its
// RunResult (studies, benchmarks).
class SilentPlatform : public RunPlatform {
 public:
  void ShowMessage(const std::string& /*text*/) override {}
  void ShowError(const std::string& /*text*/) override {}
  void ShowCompletion() override {}
  void RefreshFileList() override {}
};

}  // namespace orvane::app
