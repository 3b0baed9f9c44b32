#include "tests/cli/CliTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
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

CsvRows::CsvRows(const std::string& text) {
  const auto lines = Lines(text);
  if (lines.empty()) {
    ADD_FAILURE() << "a CSV without a header";
    return;
  }
  header_ = Fields(lines[0]);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    rows_.push_back(Fields(lines[i]));
    EXPECT_EQ(rows_.back().size(), header_.size()) << lines[i];
    rows_.back().resize(header_.size());
  }
}

bool CsvRows::Has(const std::string& column) const {
  return std::find(header_.begin(), header_.end(), column) != header_.end();
}

const std::string& CsvRows::At(std::size_t row, const std::string& column) const {
  static const std::string kMissing;
  const auto found = std::find(header_.begin(), header_.end(), column);
  if (found == header_.end() || row >= rows_.size()) {
    ADD_FAILURE() << "no column '" << column << "' or row " << row;
    return kMissing;
  }
  return rows_[row][static_cast<std::size_t>(found - header_.begin())];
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
