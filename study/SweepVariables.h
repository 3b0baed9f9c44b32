#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "solver/Inputs.h"
#include "solver/ModelOptions.h"

// What a sweep may vary: the six inputs, numbered as solver::kInputs, then the model options,
// numbered after them in the order of solver::kModelInputs. Both tables keep their own names
// and units; this only numbers them as one.
namespace orvane::study {

inline constexpr std::size_t kVariableCount = solver::kInputCount + solver::kModelInputs.size();

constexpr bool IsModelOption(std::size_t variable) {
  return variable >= solver::kInputCount;
}

// The row of solver::kModelInputs of a model option's variable.
constexpr std::size_t ModelRow(std::size_t variable) {
  return variable - solver::kInputCount;
}

// "U", "n", "cover-thickness".
std::string_view VariableName(std::size_t variable);

// The variable with this name.
std::optional<std::size_t> VariableIndex(std::string_view name);

// "mm/s", "Pa.s", "mN/m", "-": the unit its values are typed in.
std::string VariableUnit(std::size_t variable, solver::Unit unit);

}  // namespace orvane::study
