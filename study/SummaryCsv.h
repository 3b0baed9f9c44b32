#pragma once

#include <array>
#include <string>

#include "run/RunSequence.h"
#include "study/CaseRunner.h"

namespace orvane::study {

struct CaseRow {
  run::InputTexts inputs;  // as typed, in the chosen unit
  CaseSummary summary;
  // The model options as typed, empty where not given; shown only by a summary with them.
  std::array<std::string, solver::kModelInputs.size()> options = {};
};

// How the summary is written: its unit, the decimal symbol the inputs were typed with, and
// whether it has the converged columns and the model's.
struct SummaryForm {
  bool unitMm = true;
  char decimalSeparator = '.';
  bool converged = false;
  // Some model option is given: the options follow the inputs, and the model's own results
  // (the meniscus pressure, the capillary number, the largest cover deflection) the others.
  bool model = false;
};

// Columns of the model's own results: p_men, Ca, the cover deflection.
inline constexpr std::size_t kModelResultCount = 3;

// The header naming every column with its unit.
std::string SummaryHeader(const SummaryForm& form);

// A CSV field as the summary writes it: quoted only when it holds a comma, a quote or a line
// break.
std::string CsvField(const std::string& text);

// The line of case `number` (from 1): the inputs as typed with '.' as decimal symbol, then the
// results in the chosen unit with 17 significant digits, so that they read back exactly.
std::string SummaryLine(std::size_t number, const CaseRow& row, const SummaryForm& form);

}  // namespace orvane::study
