#include "cli/VaryOption.h"

#include "cli/ArgumentNumber.h"
#include "cli/InputOptions.h"
#include "solver/Inputs.h"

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

// The values in the form the study reads with the chosen decimal symbol. So that a line means
// the same in every locale, a comma or semicolon separates list values, which use a full stop;
// only a comma asked for by --decimal-separator keeps the semicolon as the one list separator.
// The three numbers of a range may use either symbol. A value that is no number is kept as
// typed for the study to name.
std::string InStudyForm(const std::string& values, char separator, bool commaIsDecimal) {
  const bool range = values.find(':') != std::string::npos;
  const bool eitherSymbol = range || commaIsDecimal;
  const auto parts = SplitAt(values, range ? ":" : commaIsDecimal ? ";" : ",;");
  std::string form;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto number = eitherSymbol ? ArgumentInRunForm(parts[i], separator)
                                     : ListValueInRunForm(parts[i], separator);
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on ";" + text.
    if (i > 0) form += range ? ':' : ';';
    form += number.value_or(parts[i]);
  }
  return form;
}

}  // namespace

std::variant<study::VariedInput, UsageError> ParseVariedInput(const std::string& option,
                                                              char decimalSeparator,
                                                              bool separatorTyped) {
  const auto eq = option.find('=');
  if (eq == std::string::npos) return UsageError{"--vary needs NAME=start:stop:step or NAME=v1,v2"};
  const std::string name = option.substr(0, eq);
  const auto field = solver::InputIndex(name);
  if (!field) {
    return UsageError{"--vary: unknown input '" + name + "' (" + InputNames(" ", " ") + ")"};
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
