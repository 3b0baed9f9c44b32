#pragma once

#include <ostream>
#include <string>

#include "app/Notifier.h"

namespace orvane::cli {

// Shows a run's messages as lines on a stream (stderr for the runner). Errors that end the run
// are left to the runner, which writes them with the reason the inputs give.
class ConsoleNotifier : public app::Notifier {
 public:
  explicit ConsoleNotifier(std::ostream& messages) : messages_(messages) {}
  void ShowMessage(const std::string& text) override {
    messages_ << "orvane-cli: " << text << '\n';
  }

 private:
  std::ostream& messages_;
};

}  // namespace orvane::cli
