// The result-file reader on arbitrary bytes: it never crashes and either refuses the bytes at a
// line that exists (or just past the last) or returns a table whose state has one grid point
// per table line. A file it accepts, written again by the report's own writer, reads again
// with the same unit, table length and summary.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/FuzzChecks.h"
#include "report/ResultFile.h"
#include "report/ResultReader.h"
#include "solver/FloatingPoint.h"
#include "tests/support/TestSupport.h"

namespace {

using orvane::fuzz::Require;
namespace report = orvane::report;

std::size_t LineCount(std::string_view bytes) {
  std::size_t lines = 0;
  for (const char c : bytes) lines += c == '\n' ? 1 : 0;
  return lines + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

// Written again and read again; a value the writer cannot scale (an infinity) ends the check.
void CheckRewrite(const report::ResultFileData& data, const std::string& file) {
  auto state = report::StateFromResultFile(data);
  state.FileName = file;
  try {
    Require(report::WriteOperatingCondition(state, data.decimalSeparator) ==
                    report::StageResult::kWritten &&
                report::WriteResultHeader(state) == report::StageResult::kWritten,
            "rewrite failed", file);
    if (data.summary) report::WriteResultTable(state, data.decimalSeparator);
  } catch (const orvane::solver::FloatingPointError&) {
    return;
  }
  const std::string bytes = orvane::test::ReadBytes(file);
  const auto again = report::ParseResultFile(bytes);
  const auto* error = std::get_if<report::ReadError>(&again);
  Require(error == nullptr, "the writer's file does not read", error ? error->Message() : "");
  const auto& reread = std::get<report::ResultFileData>(again);
  Require(reread.unitMm == data.unitMm && reread.table.size() == data.table.size() &&
              reread.summary.has_value() == data.summary.has_value(),
          "the rewritten file reads differently", bytes.substr(0, 2000));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const orvane::test::TempDir folder;
  static const std::string file = folder.File("again.txt");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto parsed = report::ParseResultFile(bytes);
  if (const auto* error = std::get_if<report::ReadError>(&parsed)) {
    Require(error->line >= 1 && error->line <= LineCount(bytes) + 1, "error line out of range",
            error->Message());
    Require(!error->Message().empty(), "empty message", "");
    return 0;
  }
  const auto& result = std::get<report::ResultFileData>(parsed);
  Require(result.decimalSeparator == '.' || result.decimalSeparator == ',', "separator", "");
  Require(result.summary.has_value() || result.table.empty(), "a table without summary", "");
  const auto state = report::StateFromResultFile(result);
  Require(state.N + 1 == static_cast<std::int32_t>(result.table.size()), "N", "");
  CheckRewrite(result, file);
  return 0;
}
