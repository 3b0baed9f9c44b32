#pragma once

#include <array>
#include <string>

#include "run/RunSequence.h"
#include "study/CaseRunner.h"

namespace orvane::study {

struct CaseRow {
  run::InputTexts inputs;  // as typed, in the chosen unit
  CaseSummary summary;
};

// How the summary is written: its unit, the decimal symbol the inputs were typed with, and
// whether it has the converged columns.
struct SummaryForm {
  bool unitMm = true;
  char decimalSeparator = '.';
  bool converged = false;
};

// The header naming every column with its unit.
std::string SummaryHeader(const SummaryForm& form);

// The line of case `number` (from 1): the inputs as typed with '.' as decimal symbol, then the
// results in the chosen unit with 17 significant digits, so that they read back exactly.
std::string SummaryLine(std::size_t number, const CaseRow& row, const SummaryForm& form);

}  // namespace orvane::study
