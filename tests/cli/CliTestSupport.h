#pragma once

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

// The double a text reads back to, failing the test when the text is not all number.
double ReadBack(const std::string& text);

// The names in a folder, hidden ones included.
std::set<std::string> Names(const std::string& dir);

}  // namespace orvane::cli::test
