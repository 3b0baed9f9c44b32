#include "study/SummaryCsv.h"

#include <algorithm>

#include "report/NumberText.h"
#include "solver/Inputs.h"

namespace orvane::study {

namespace {

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Results(const CaseSummary& s, const SummaryForm& form) {
  const std::size_t columns = 2 + kQuantityCount * (form.converged ? 3 : 1);
  if (!s.ok) return std::string(columns, ',');
  // Built by appending: a string literal put in front of a string trips a false -Wrestrict of
  // GCC 12 at -O3.
  std::string text = ",";
  text += std::to_string(s.N);
  text += ',';
  text += std::to_string(s.Passes);
  const auto values = s.Values();
  for (const auto& q : kQuantities) {
    const auto at = static_cast<std::size_t>(q.quantity);
    text += ',';
    text += report::ExactText(InChosenUnit(q, values[at], form.unitMm));
  }
  if (!form.converged) return text;
  for (const auto& q : kQuantities) {
    const auto at = static_cast<std::size_t>(q.quantity);
    if (!s.converged) {
      text += ",,";
      continue;
    }
    const auto& c = (*s.converged)[at];
    text += ',';
    text += report::ExactText(InChosenUnit(q, c.value, form.unitMm));
    text += ',';
    text += report::ShortestText(c.error * 100.0, '.');
  }
  return text;
}

}  // namespace

std::string SummaryHeader(const SummaryForm& form) {
  std::string header = "case";
  for (const solver::InputRow& input : solver::kInputs) {
    header += ',';
    header += input.name;
    header += " (";
    header += solver::UnitName(input, solver::UnitOf(form.unitMm));
    header += ')';
  }
  header += ",N,passes";
  for (const auto& q : kQuantities) {
    header += ',';
    header += q.name;
    header += " (";
    header += QuantityUnit(q, form.unitMm);
    header += ')';
  }
  if (form.converged) {
    for (const auto& q : kQuantities) {
      header += ',';
      header += q.name;
      header += " converged (";
      header += QuantityUnit(q, form.unitMm);
      header += "),";
      header += q.name;
      header += " error (%)";
    }
  }
  return header + ",status,warnings\n";
}

std::string SummaryLine(std::size_t number, const CaseRow& row, const SummaryForm& form) {
  std::string line = std::to_string(number);
  for (std::string input : row.inputs) {
    std::replace(input.begin(), input.end(), form.decimalSeparator, '.');
    line += ',';
    line += CsvField(input);
  }
  return line + Results(row.summary, form) + "," + CsvField(row.summary.status) + "," +
         CsvField(row.summary.warnings) + "\n";
}

}  // namespace orvane::study
