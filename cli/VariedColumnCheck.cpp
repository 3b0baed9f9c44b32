#include "cli/VariedColumnCheck.h"

#include <algorithm>

#include "cli/InputOptions.h"
#include "report/NumberForms.h"
#include "run/NumberInput.h"
#include "solver/Inputs.h"
#include "study/SweepCases.h"
#include "study/VariedInput.h"

namespace orvane::cli {

namespace {

// As a range writes its values.
constexpr int kRangeDigits = 15;

std::string WithSeparator(std::string text, char separator) {
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

// The fingerprint of the legacy-model sweep that varies `field` through `texts` (with '.'),
// the other inputs as the first case has them, written with `separator`.
std::uint64_t Fingerprint(const JoinedInputs& joined, std::size_t field,
                          const std::vector<std::string>& texts, char separator) {
  study::SweepRequest request;
  request.base.decimalSeparator = separator;
  request.base.inputs.unit = joined.unitMm ? solver::Unit::kMm : solver::Unit::kCm;
  for (std::size_t f = 0; f < solver::kInputCount; ++f) {
    // A varied input is never typed as well: the base holds its default.
    const std::string text =
        f == field ? DefaultInputText(f, joined.unitMm) : joined.inputs.front()[f];
    request.base.inputs.fields[f] = WithSeparator(text, separator);
  }
  study::VariedInput varied{field, std::string(solver::kInputs[field].name), {}, {}};
  for (const auto& text : texts) varied.texts.push_back(WithSeparator(text, separator));
  request.varied.push_back(std::move(varied));
  return study::SweepCases(request).Fingerprint(joined.header);
}

bool Carries(const JoinedInputs& joined, std::size_t field, const std::vector<std::string>& texts) {
  constexpr char kSeparators[] = {'.', ','};
  return std::any_of(std::begin(kSeparators), std::end(kSeparators), [&](char separator) {
    return Fingerprint(joined, field, texts, separator) == joined.fingerprint;
  });
}

// The header's title of an input's column: "L (mm)".
std::string ColumnTitle(const std::string& header, std::size_t field) {
  std::size_t start = 0;
  for (std::size_t column = 0; column <= field; ++column) start = header.find(',', start) + 1;
  return header.substr(start, header.find(',', start) - start);
}

long double Read(const std::string& text) {
  return run::ParseNumber(text, '.').value_or(0.0L);
}

// A number as a user types it: the value's 15 significant digits read back.
long double Typed(long double value) {
  return Read(report::FormatGeneral(value, kRangeDigits, 0, '.'));
}

// The range through the values of cases `j` and `j + 1`, as `count` values with '.'; empty
// when the two make none.
std::optional<std::vector<std::string>> RangeThrough(const std::vector<std::string>& column,
                                                     std::size_t j, std::size_t field) {
  const long double step = Typed(Read(column[j + 1]) - Read(column[j]));
  const long double start = Typed(Read(column[j]) - static_cast<long double>(j) * step);
  const long double stop = start + static_cast<long double>(column.size() - 1) * step;
  const auto text = [](long double v) { return report::FormatGeneral(v, kRangeDigits, 0, '.'); };
  const auto made =
      study::ReadVariedInput(field, text(start) + ":" + text(stop) + ":" + text(step), '.');
  const auto* varied = std::get_if<study::VariedInput>(&made);
  if (!varied || varied->texts.size() != column.size()) return std::nullopt;
  return varied->texts;
}

}  // namespace

std::optional<std::string> ChangedVariedValue(const JoinedInputs& joined) {
  const auto& inputs = joined.inputs;
  std::vector<std::size_t> varied;
  for (std::size_t f = 0; f < solver::kInputCount; ++f) {
    const bool differs = std::any_of(inputs.begin(), inputs.end(),
                                     [&](const auto& line) { return line[f] != inputs[0][f]; });
    if (differs) varied.push_back(f);
  }
  if (varied.size() != 1 || inputs.size() < 3) return std::nullopt;
  const std::size_t field = varied.front();
  std::vector<std::string> column;
  for (const auto& line : inputs) column.push_back(line[field]);
  if (Carries(joined, field, column)) return std::nullopt;
  // A changed line may be any one: one of three neighbouring pairs is free of it.
  for (const std::size_t j : {std::size_t{0}, std::size_t{1}, column.size() - 2}) {
    const auto range = RangeThrough(column, j, field);
    if (!range) continue;
    std::vector<std::size_t> differing;
    for (std::size_t c = 0; c < column.size(); ++c) {
      if ((*range)[c] != column[c]) differing.push_back(c);
    }
    if (differing.size() != 1 || !Carries(joined, field, *range)) continue;
    const std::size_t c = differing.front();
    return joined.where[c] + "column \"" + ColumnTitle(joined.header, field) + "\" holds \"" +
           column[c] + "\": the sweep's value of this case is " + (*range)[c];
  }
  return std::nullopt;
}

}  // namespace orvane::cli
