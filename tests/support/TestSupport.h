#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run/Notifier.h"
#include "run/RunSequence.h"

namespace orvane::test {

// Records what a run or the window would have shown, in order, instead of showing it.
class RecordingNotifier : public run::Notifier {
 public:
  void ShowMessage(const std::string& text) override { events.push_back("message: " + text); }
  void ShowError(const std::string& text) override { events.push_back("error: " + text); }
  void ShowCompletion() override {
    events.push_back("completion");
    if (onCompletion) onCompletion();
  }
  void RefreshFileList() override { events.push_back("refresh"); }

  std::vector<std::string> events;
  std::function<void()> onCompletion;  // looks at the window while the dialog would be up
};

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The window's start-up inputs, in `unit` as the window shows them after switching to it, with
// the inputs named by their short names retyped: StartUpWith({{"H0", "0.25"}}). A test so
// says which inputs it is about, whatever their number and order.
run::WindowInputs StartUpWith(
    std::initializer_list<std::pair<std::string_view, std::string>> retyped = {},
    solver::Unit unit = solver::Unit::kMm);

std::string ReadBytes(const std::string& path);

// Splits on CR LF; a final CR LF ends the last line rather than starting an empty one. Any
// bare LF or CR is left inside its line so that tests can see it.
std::vector<std::string> SplitCrLfLines(const std::string& bytes);

void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace orvane::test
