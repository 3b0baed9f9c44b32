#pragma once

#include <array>
#include <string>
#include <vector>

#include "cli/CaseRunner.h"

namespace orvane::cli {

struct CaseRow {
  std::array<std::string, 6> inputs;  // as typed, in the chosen unit
  CaseSummary summary;
};

// The sweep summary: a header naming the units, then one line per case in case order. The
// results are in internal units with 17 significant digits, so they read back exactly.
std::string SummaryCsv(const std::vector<CaseRow>& rows, bool unitMm);

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);

}  // namespace orvane::cli
