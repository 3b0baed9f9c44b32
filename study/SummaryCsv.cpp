#include "study/SummaryCsv.h"

#include <algorithm>

#include "report/NumberText.h"
#include "solver/Inputs.h"
#include "study/SweepVariables.h"

namespace orvane::study {

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

namespace {

// The model's results of a case: the meniscus pressure and the capillary number, empty when
// the case has no surface tension, and the deflection, empty without a cover.
std::string ModelResults(const CaseRow& row, const SummaryForm& form) {
  const solver::ModelResults& r = row.summary.model.value_or(solver::ModelResults{});
  const auto given = [&row](std::string_view name) {
    return !row.options[*solver::ModelInputIndex(name)].empty();
  };
  std::string text = ",";
  if (given("sigma")) {
    text += report::ExactText(r.meniscusPressure);
    text += ',';
    text += report::ExactText(r.capillaryNumber);
  } else {
    text += ',';
  }
  text += ',';
  if (given("cover-modulus")) {
    const long double toUnit = solver::LengthFromCm(solver::UnitOf(form.unitMm));
    text += report::ExactText(static_cast<double>(r.maxDeflection * toUnit));
  }
  return text;
}

std::string Results(const CaseRow& row, const SummaryForm& form) {
  const CaseSummary& s = row.summary;
  const std::size_t columns =
      2 + kQuantityCount * (form.converged ? 3 : 1) + (form.model ? kModelResultCount : 0);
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
  if (form.model) text += ModelResults(row, form);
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
  if (form.model) {
    for (std::size_t row = 0; row < solver::kModelInputs.size(); ++row) {
      const std::size_t variable = solver::kInputCount + row;
      header += ',';
      header += VariableName(variable);
      header += " (";
      header += VariableUnit(variable, solver::UnitOf(form.unitMm));
      header += ')';
    }
  }
  header += ",N,passes";
  for (const auto& q : kQuantities) {
    header += ',';
    header += q.name;
    header += " (";
    header += QuantityUnit(q, form.unitMm);
    header += ')';
  }
  if (form.model) {
    header += ",p_men (Pa),Ca (-),cover deflection (";
    header += solver::LengthUnitName(solver::UnitOf(form.unitMm));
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
  const auto add = [&](std::string text) {
    std::replace(text.begin(), text.end(), form.decimalSeparator, '.');
    line += ',';
    line += CsvField(text);
  };
  for (const std::string& input : row.inputs) add(input);
  if (form.model) {
    for (const std::string& option : row.options) add(option);
  }
  return line + Results(row, form) + "," + CsvField(row.summary.status) + "," +
         CsvField(row.summary.warnings) + "\n";
}

}  // namespace orvane::study
