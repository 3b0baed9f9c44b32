#include "cli/VaryOption.h"

#include <algorithm>
#include <vector>

#include "cli/ArgumentNumber.h"
#include "cli/InputOptions.h"
#include "study/SweepVariables.h"

namespace orvane::cli {

namespace {

std::vector<std::string> SplitAt(const std::string& text, const std::string& separators) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (separators.find(c) != std::string::npos) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string CommaAsPoint(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

// The text the run reads for a list value, or the value as typed for the study to name when it
// is no number.
std::string ListValue(const std::string& text, char separator) {
  return ListValueInRunForm(text, separator).value_or(text);
}

// A part between semicolons of a list: one number when it reads as one with either decimal
// symbol (a comma beside semicolons can only be a decimal one, as lists were typed under a comma
// locale), else its values between commas.
std::vector<std::string> SemicolonPart(const std::string& part, char separator) {
  if (auto number = ListValueInRunForm(part, separator)) return {*number};
  if (auto number = ListValueInRunForm(CommaAsPoint(part), separator)) return {*number};
  std::vector<std::string> values;
  for (const auto& value : SplitAt(part, ",")) values.push_back(ListValue(value, separator));
  return values;
}

// The values in the form the study reads with the chosen decimal symbol. So that a line means
// the same in every locale, a comma or semicolon separates list values, which use a full stop;
// a comma within a value between semicolons is a decimal symbol; a comma asked for by
// --decimal-separator keeps the semicolon as the one list separator. The three numbers of a
// range may use either symbol. A value that is no number is kept as typed for the study to
// name.
std::string InStudyForm(const std::string& values, char separator, bool commaIsDecimal) {
  const bool range = values.find(':') != std::string::npos;
  const bool semicolons = !range && values.find(';') != std::string::npos;
  const auto parts = SplitAt(values, range ? ":" : (commaIsDecimal || semicolons) ? ";" : ",;");
  std::vector<std::string> texts;
  for (const auto& part : parts) {
    if (range || commaIsDecimal) {
      texts.push_back(ArgumentInRunForm(part, separator).value_or(part));
    } else if (semicolons) {
      const auto read = SemicolonPart(part, separator);
      texts.insert(texts.end(), read.begin(), read.end());
    } else {
      texts.push_back(ListValue(part, separator));
    }
  }
  std::string form;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on ";" + text.
    if (i > 0) form += range ? ':' : ';';
    form += texts[i];
  }
  return form;
}

}  // namespace

std::string VariedNames(std::size_t first, std::size_t end, const std::string& between,
                        const std::string& last) {
  std::string names;
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) names += i + 1 == end ? last : between;
    names += study::VariableName(i);
  }
  return names;
}

std::variant<study::VariedInput, UsageError> ParseVariedInput(const std::string& option,
                                                              char decimalSeparator,
                                                              bool separatorTyped) {
  const auto eq = option.find('=');
  if (eq == std::string::npos) return UsageError{"--vary needs NAME=start:stop:step or NAME=v1,v2"};
  const std::string name = option.substr(0, eq);
  const auto field = study::VariableIndex(name);
  if (!field) {
    return UsageError{"--vary: unknown input '" + name + "' (" +
                      VariedNames(0, study::kVariableCount, " ", " ") + ")"};
  }
  auto read = study::ReadVariedInput(*field,
                                     InStudyForm(option.substr(eq + 1), decimalSeparator,
                                                 separatorTyped && decimalSeparator == ','),
                                     decimalSeparator);
  if (const auto* error = std::get_if<study::FieldError>(&read)) {
    return UsageError{"--vary " + error->field + error->message};
  }
  return std::get<study::VariedInput>(std::move(read));
}

}  // namespace orvane::cli
