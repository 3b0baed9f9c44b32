#include "run/ModelOptionText.h"

#include <cmath>

#include "run/NumberInput.h"
#include "solver/ModelOptions.h"

namespace orvane::run {

std::optional<double> ModelOptionValue(std::size_t row, std::string_view text, solver::Unit unit,
                                       char decimalSeparator) {
  const solver::ModelInputRow& input = solver::kModelInputs.at(row);
  const auto value = ParseNumber(text, decimalSeparator);
  if (!value) return std::nullopt;
  const long double factor =
      input.followsUnit ? solver::ToInternal(unit, solver::Dimension::kLength) : 1.0L;
  const double stored = static_cast<double>(*value * factor);
  if (!std::isfinite(stored)) return std::nullopt;
  return stored;
}

}  // namespace orvane::run
