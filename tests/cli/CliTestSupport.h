#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvane::cli::test {

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

using Command = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

Outcome Run(const Command& command, const std::vector<std::string>& args);
Outcome RunSweep(const std::vector<std::string>& args);
Outcome RunTarget(const std::vector<std::string>& args);
Outcome RunSingleCli(const std::vector<std::string>& args);
Outcome RunMerge(const std::vector<std::string>& args);
Outcome RunConverge(const std::vector<std::string>& args);

// Lines split on LF, and one line split on commas (the tests' CSV has no quoted fields).
std::vector<std::string> Lines(const std::string& text);
std::vector<std::string> Fields(const std::string& line);

// A CSV text read by its header, so that a test names the columns it is about and a column
// added elsewhere leaves it alone. A row of another length than the header fails the test.
class CsvRows {
 public:
  explicit CsvRows(const std::string& text);
  std::size_t Count() const { return rows_.size(); }
  // The field of `column` (a heading such as "Hp (mm)") in data row `row`, counted from 0.
  const std::string& At(std::size_t row, const std::string& column) const;
  bool Has(const std::string& column) const;

 private:
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

// The double a text reads back to, failing the test when the text is not all number.
double ReadBack(const std::string& text);

// The names in a folder, hidden ones included.
std::set<std::string> Names(const std::string& dir);

}  // namespace orvane::cli::test
