#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/CalculationState.h"
#include "solver/Inputs.h"

// Reads a result file back: the values as printed, in the file's own unit.
namespace orvane::report {

struct ResultTableRow {
  double X = 0.0;
  double P = 0.0;
  double PRatio = 0.0;
  double DPdx = 0.0;
  double H = 0.0;
  solver::VelocityProfile V{};
};

// The summary as the file prints it, in the file's unit.
using ResultSummary = solver::ScalarResults;

struct ResultFileData {
  bool unitMm = true;
  char decimalSeparator = '.';
  std::array<double, solver::kInputCount> conditions{};  // in the order of solver::kInputs
  // The model options of a file that names them after the conditions, lengths in the file's
  // unit; off for a legacy file.
  solver::ModelOptions model;
  std::vector<ResultTableRow> table;
  // The line of the table's first row, counted from 1: a model block comes before it.
  std::size_t tableLine = 0;
  // Empty for a file that a failed run left with its conditions and heading only.
  std::optional<ResultSummary> summary;
};

// Where a file stops being a result file.
struct ReadError {
  std::size_t line = 0;  // counted from 1
  std::string expected;  // what should have been there
  std::string Message() const;
};

// Accepts CR LF or bare LF line ends and either decimal symbol ('.' or ','), used alike
// throughout; never reads past `bytes`.
std::variant<ResultFileData, ReadError> ParseResultFile(std::string_view bytes);

// Reads the file at `path`; a file that cannot be read is an error at line 0.
std::variant<ResultFileData, ReadError> ReadResultFile(const std::string& path);

// Reads a result file from `in` (standard input) to its end.
std::variant<ResultFileData, ReadError> ReadResultStream(std::istream& in);

// From a file's unit to the internal centimetre units: lengths, gradients (Pa/mm to Pa/cm) and
// flow rates per width.
struct ScaleToInternal {
  long double length;
  long double gradient;
  long double flow;
};
ScaleToInternal FileScale(bool unitMm);

// The run the file describes, in internal units, as far as it printed it: N, X, P, PRatio,
// DPdx, H, V and the summary; V is empty and N is -1 when the file holds no table.
solver::CalculationState StateFromResultFile(const ResultFileData& data);

}  // namespace orvane::report
