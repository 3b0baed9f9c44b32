#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/VaryOption.h"

namespace orvane::cli {

struct SweepOptions {
  SingleRunOptions base;            // unit, fixed inputs and decimal separator
  std::vector<VariedInput> varied;  // one or two
  unsigned threads = 1;
  std::string csvFile;   // empty: the summary goes to standard output
  std::string filesDir;  // empty: no result files are kept
  std::string plotFile;  // empty: no plot
};

inline constexpr unsigned kMaxThreads = 256;
inline constexpr std::size_t kMaxCases = 1000000;

std::variant<SweepOptions, UsageError> ParseSweep(std::vector<std::string> args,
                                                  char defaultSeparator);

std::string SweepHelp();

}  // namespace orvane::cli
