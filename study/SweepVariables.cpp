#include "study/SweepVariables.h"

namespace orvane::study {

std::string_view VariableName(std::size_t variable) {
  return IsModelOption(variable) ? solver::kModelInputs.at(ModelRow(variable)).name
                                 : solver::kInputs.at(variable).name;
}

std::optional<std::size_t> VariableIndex(std::string_view name) {
  if (const auto input = solver::InputIndex(name)) return input;
  if (const auto row = solver::ModelInputIndex(name)) return solver::kInputCount + *row;
  return std::nullopt;
}

std::string VariableUnit(std::size_t variable, solver::Unit unit) {
  if (!IsModelOption(variable)) return solver::UnitName(solver::kInputs.at(variable), unit);
  const solver::ModelInputRow& row = solver::kModelInputs.at(ModelRow(variable));
  return std::string(row.followsUnit ? solver::LengthUnitName(unit) : row.unit);
}

}  // namespace orvane::study
