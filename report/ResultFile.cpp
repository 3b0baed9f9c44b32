#include "report/ResultFile.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/ModelBlock.h"
#include "report/NumberForms.h"
#include "report/ResultColumns.h"
#include "report/ResultLabels.h"
#include "report/TextFile.h"
#include "solver/FloatingPoint.h"
#include "solver/Inputs.h"

namespace orvane::report {

namespace {

using Ext = long double;
using solver::CalculationState;
using solver::Store;

std::vector<std::string> ConditionLines(const CalculationState& s, char sep) {
  const bool mm = s.UnitMm;
  const solver::Unit unit = solver::UnitOf(mm);
  std::vector<std::string> lines = {"", std::string(kConditionTitle)};
  for (std::size_t i = 0; i < solver::kInputCount; ++i) {
    const solver::InputRow& input = solver::kInputs[i];
    const solver::FixedForm form = solver::ConditionForm(input, unit);
    const Ext value = s.*input.field * solver::FromInternal(unit, input.dimension);
    lines.push_back(ConditionLabel(i, mm) + FormatFixed(value, form.precision, form.decimals, sep));
  }
  lines.emplace_back();
  for (auto& line : ModelOptionLines(s.Model, mm, sep)) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> HeadingLines(bool mm) {
  auto columns = ColumnHeadings(mm);
  return {std::string(kResultsTitle), std::move(columns[0]), std::move(columns[1])};
}

// Room for one table line: 109 characters and the line end, more where a piece widens.
constexpr std::size_t kTableLineRoom = 128;

// The table and summary as the file's bytes, in one buffer for one write. It is formatted
// before the file is opened, so a fault while formatting leaves the file as the earlier stages
// wrote it.
std::string FormatTable(const CalculationState& s, char sep) {
  std::string text;
  text.reserve((static_cast<std::size_t>(s.N > 0 ? s.N : 0) + 8) * kTableLineRoom);
  for (std::int32_t i = 0; i <= s.N; ++i) {
    AppendTableLine(text, s, i, sep);
    text += kLineEnd;
  }
  text += kLineEnd;
  for (const auto& line : SummaryLines(s, sep)) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

template <typename Lines>
std::string Joined(const Lines& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

// Writes one stage's bytes to the file opened by name.
StageResult WriteStage(const std::string& fileName, OpenMode mode, std::string_view text) {
  auto file = TextFile::Open(fileName, mode);
  if (!file) return StageResult::kNotOpened;
  file->WriteLines(text);
  file->Close();
  return StageResult::kWritten;
}

}  // namespace

std::vector<std::string> SummaryLines(const CalculationState& s, char sep) {
  const bool mm = s.UnitMm;
  const std::string position =
      (mm ? FixedRight(XPmaxInMm(s), 5, 1, sep) : FixedRight(s.results.XPmax, 5, 2, sep)) +
      std::string(PositionClose(mm));
  return {
      SummaryLabel(0, mm) + (mm ? FormatFixed(Ext{s.results.Q} * 100, 10, 3, sep)
                                : FormatFixed(s.results.Q, 10, 5, sep)),
      SummaryLabel(1, mm) + (mm ? FormatFixed(Ext{s.results.Hp} * 10, 7, 4, sep)
                                : FormatFixed(s.results.Hp, 7, 5, sep)),
      SummaryLabel(2, mm) + FormatFixed(s.results.HpRatio, 6, 3, sep),
      SummaryLabel(3, mm) + FormatExponent(s.results.Pmax, 3, 2, sep) + std::string(kPositionOpen) +
          position,
  };
}

std::string OperatingConditionText(const CalculationState& state, char decimalSeparator) {
  return Joined(ConditionLines(state, decimalSeparator));
}

std::string ResultHeaderText(const CalculationState& state) {
  return Joined(HeadingLines(state.UnitMm));
}

std::string ResultTableText(const CalculationState& state, char decimalSeparator) {
  return FormatTable(state, decimalSeparator);
}

StageResult WriteOperatingCondition(CalculationState& state, char decimalSeparator) {
  const StageResult result = WriteStage(state.FileName, OpenMode::kCreateOrTruncate,
                                        OperatingConditionText(state, decimalSeparator));
  state.FileOk = result == StageResult::kWritten;
  return result;
}

double XPmaxInMm(const CalculationState& s) {
  return Store(Ext{s.results.XPmax} * 10);
}

StageResult WriteResultHeader(const CalculationState& state) {
  return WriteStage(state.FileName, OpenMode::kAppendExisting, ResultHeaderText(state));
}

StageResult WriteResultTable(const CalculationState& state, char decimalSeparator) {
  return WriteStage(state.FileName, OpenMode::kAppendExisting,
                    ResultTableText(state, decimalSeparator));
}

}  // namespace orvane::report
