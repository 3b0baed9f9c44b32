#include "cli/SummaryCsv.h"

#include "cli/InputNames.h"
#include "cli/NumberText.h"

namespace orvane::cli {

namespace {

std::string Header(bool unitMm) {
  std::string header = "case";
  for (std::size_t field = 0; field < kInputNames.size(); ++field) {
    header += "," + std::string(kInputNames[field]) + " (" + InputUnit(field, unitMm) + ")";
  }
  return header + ",N,passes,Q (cm2/s),Hp (cm),Hp/H0,Pmax (Pa),XPmax (cm),status\n";
}

std::string Results(const CaseSummary& s) {
  if (!s.ok) return ",,,,,,,";
  return "," + std::to_string(s.N) + "," + std::to_string(s.Passes) + "," + ExactText(s.Q) + "," +
         ExactText(s.Hp) + "," + ExactText(s.HpRatio) + "," + ExactText(s.Pmax) + "," +
         ExactText(s.XPmax);
}

}  // namespace

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string SummaryCsv(const std::vector<CaseRow>& rows, bool unitMm) {
  std::string csv = Header(unitMm);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    csv += std::to_string(i + 1);
    for (const auto& input : rows[i].inputs) csv += "," + CsvField(input);
    csv += Results(rows[i].summary) + "," + CsvField(rows[i].summary.status) + "\n";
  }
  return csv;
}

}  // namespace orvane::cli
