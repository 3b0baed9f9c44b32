#include "cli/VaryOption.h"

#include "cli/InputOptions.h"
#include "solver/Inputs.h"

namespace orvane::cli {

std::variant<study::VariedInput, UsageError> ParseVariedInput(const std::string& option,
                                                              char decimalSeparator) {
  const auto eq = option.find('=');
  if (eq == std::string::npos) return UsageError{"--vary needs NAME=start:stop:step or NAME=v1,v2"};
  const std::string name = option.substr(0, eq);
  const auto field = solver::InputIndex(name);
  if (!field) {
    return UsageError{"--vary: unknown input '" + name + "' (" + InputNames(" ", " ") + ")"};
  }
  auto read = study::ReadVariedInput(*field, option.substr(eq + 1), decimalSeparator);
  if (const auto* error = std::get_if<study::FieldError>(&read)) {
    return UsageError{error->field + error->message};
  }
  return std::get<study::VariedInput>(std::move(read));
}

}  // namespace orvane::cli
