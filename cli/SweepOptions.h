#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/VaryOption.h"

namespace orvane::cli {

// Which of the cases a machine runs: K, K + N, K + 2N, ... of the whole sweep (K from 1).
struct Shard {
  std::size_t index = 1;
  std::size_t count = 1;
  bool asked = false;  // --shard given: the summary is a part for `merge`, even as 1/1
};

struct SweepOptions {
  SingleRunOptions base;            // unit, fixed inputs and decimal separator
  std::vector<VariedInput> varied;  // one or two
  std::vector<std::string> varyTexts;
  unsigned threads = 1;
  std::string csvFile;      // empty or "-": the summary goes to standard output
  std::string filesDir;     // empty: no result files are kept
  std::string plotFile;     // empty: no plot
  bool plotPasses = false;  // the plot also shows the shooting passes
  bool converged = false;
  bool overwrite = false;  // case files of an earlier sweep in filesDir are removed first
  Shard shard;
};

std::variant<SweepOptions, UsageError> ParseSweep(const std::vector<std::string>& args,
                                                  char defaultSeparator);

std::string SweepHelp();

// Reads the --vary texts of `options` into `options.varied`, as the command line does; the
// usage error when they do not make a sweep.
std::optional<std::string> ReadVariedInputs(SweepOptions& options);

}  // namespace orvane::cli
