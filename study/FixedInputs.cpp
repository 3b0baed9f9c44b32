#include "study/FixedInputs.h"

#include <algorithm>
#include <string>

#include "run/NumberInput.h"
#include "solver/Inputs.h"

namespace orvane::study {

std::optional<FieldError> CheckFixedInputs(const run::RunRequest& base,
                                           const std::vector<std::size_t>& variedFields) {
  const auto& fields = base.inputs.fields;
  for (std::size_t field = 0; field < fields.size(); ++field) {
    const bool varied =
        std::find(variedFields.begin(), variedFields.end(), field) != variedFields.end();
    if (!varied && !run::ParseNumber(fields[field], base.decimalSeparator)) {
      return FieldError{std::string(solver::kInputs[field].name),
                        " '" + fields[field] + "' is not a number", ""};
    }
  }
  return std::nullopt;
}

}  // namespace orvane::study
