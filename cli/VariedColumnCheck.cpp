#include "cli/VariedColumnCheck.h"

#include <algorithm>

#include "cli/InputOptions.h"
#include "report/NumberForms.h"
#include "run/ModelOptionText.h"
#include "run/NumberInput.h"
#include "solver/Inputs.h"
#include "solver/ModelOptions.h"
#include "study/SweepCases.h"
#include "study/SweepVariables.h"
#include "study/VariedInput.h"

namespace orvane::cli {

namespace {

// As a range writes its values.
constexpr int kRangeDigits = 15;

std::string WithSeparator(std::string text, char separator) {
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

// A second varied input with one value looks fixed in every line: where it stands among the
// varied inputs, if there is one.
struct SingleValued {
  std::optional<std::size_t> field;
  bool first = false;
};

study::VariedInput Varied(std::size_t field, const std::vector<std::string>& texts,
                          char separator) {
  study::VariedInput varied{field, std::string(study::VariableName(field)), {}, {}};
  for (const auto& text : texts) varied.texts.push_back(WithSeparator(text, separator));
  return varied;
}

// The fixed inputs and model options of the sweep as the first case has them; a varied one is
// never typed as well: an input holds its default, an option stays off.
run::RunRequest FixedBase(const JoinedInputs& joined, char separator,
                          const std::vector<std::size_t>& varied) {
  run::RunRequest base;
  base.decimalSeparator = separator;
  base.inputs.unit = joined.unitMm ? solver::Unit::kMm : solver::Unit::kCm;
  const auto& first = joined.inputs.front();
  for (std::size_t v = 0; v < first.size(); ++v) {
    const bool isVaried = std::find(varied.begin(), varied.end(), v) != varied.end();
    if (!study::IsModelOption(v)) {
      const std::string text = isVaried ? DefaultInputText(v, joined.unitMm) : first[v];
      base.inputs.fields[v] = WithSeparator(text, separator);
    } else if (!isVaried && !first[v].empty()) {
      // The summary writes an option as typed, with '.'; its value does not depend on the
      // symbol it was typed with.
      const std::size_t row = study::ModelRow(v);
      base.model.*solver::kModelInputs[row].field =
          run::ModelOptionValue(row, first[v], base.inputs.unit, '.');
    }
  }
  return base;
}

// The fingerprint of the sweep that varies `field` through `texts` (with '.'), and perhaps
// `single` through the one value of its column, the other inputs and options as the first case
// has them, written with `separator`.
std::uint64_t Fingerprint(const JoinedInputs& joined, std::size_t field,
                          const std::vector<std::string>& texts, char separator,
                          const SingleValued& single) {
  study::SweepRequest request;
  std::vector<std::size_t> varied = {field};
  if (single.field) varied.push_back(*single.field);
  request.base = FixedBase(joined, separator, varied);
  request.varied.push_back(Varied(field, texts, separator));
  if (single.field) {
    const auto one = Varied(*single.field, {joined.inputs.front()[*single.field]}, separator);
    request.varied.insert(single.first ? request.varied.begin() : request.varied.end(), one);
  }
  return study::SweepCases(request).Fingerprint(joined.header);
}

bool Carries(const JoinedInputs& joined, std::size_t field, const std::vector<std::string>& texts) {
  std::vector<SingleValued> shapes = {{}};
  for (std::size_t g = 0; g < joined.inputs.front().size(); ++g) {
    // An option not given is no varied one either.
    if (g == field || joined.inputs.front()[g].empty()) continue;
    shapes.push_back({g, true});
    shapes.push_back({g, false});
  }
  for (const char separator : {'.', ','}) {
    for (const SingleValued& shape : shapes) {
      if (Fingerprint(joined, field, texts, separator, shape) == joined.fingerprint) return true;
    }
  }
  return false;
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
  for (std::size_t f = 0; f < inputs.front().size(); ++f) {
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
  // A list's values have no pattern to tell the changed line by, but the whole column is not
  // the one the parts were written with.
  return "column \"" + ColumnTitle(joined.header, field) +
         "\" does not hold the values of the sweep the parts name: a value in it was changed";
}

}  // namespace orvane::cli
