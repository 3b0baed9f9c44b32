#include "tests/cli/CliTestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <sstream>

#include "cli/ConvergeCommand.h"
#include "cli/MergeCommand.h"
#include "cli/SingleRun.h"
#include "cli/Sweep.h"
#include "cli/TargetCommand.h"

namespace orvane::cli::test {

Outcome Run(const Command& command, const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

Outcome RunSweep(const std::vector<std::string>& args) {
  return Run(
      [](const auto& a, auto& o, auto& e) { return RunSweepCommand(a, o, e, ProgressForm::kNone); },
      args);
}

Outcome RunTarget(const std::vector<std::string>& args) {
  return Run(RunTargetCommand, args);
}

Outcome RunSingleCli(const std::vector<std::string>& args) {
  return Run([](const auto& a, auto& o, auto& e) { return RunSingle(a, o, e, {}); }, args);
}

Outcome RunMerge(const std::vector<std::string>& args) {
  return Run(RunMergeCommand, args);
}

Outcome RunConverge(const std::vector<std::string>& args) {
  return Run(RunConvergeCommand, args);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

double ReadBack(const std::string& text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
  return value;
}

std::set<std::string> Names(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace orvane::cli::test
