#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "explorer/ModelInputs.h"
#include "solver/Inputs.h"

// What a sweep may vary (study/SweepVariables.h: the inputs, then the model options) in the
// window's words: an input as its field names it, an option as the Model group does.
namespace orvane::explorer {

// "H0", "\u03bc", "n", "\u03c3": the symbol in choices, headings, legends and axes.
std::string VariableSymbol(std::size_t variable);

// "Minimum Gap H0", "Surface tension \u03c3": the title in the window's sentences.
std::string VariableTitle(std::size_t variable);

// "mm/s", "Pa\u00b7s", "mN/m": the unit its values are typed in, as the window writes it.
std::string VariableShownUnit(std::size_t variable, solver::Unit unit);

// Why the options the Model group gives (`taken`, as TakenTexts makes them) leave `variable`
// nothing to vary: an option whose box is off; empty for an input, and for an option that is on.
// `verb` says what the page would do with it ("vary", "adjust").
std::optional<std::string> VariableOff(std::size_t variable,
                                       const std::array<std::string, kModelFieldCount>& taken,
                                       const std::string& verb = "vary");

}  // namespace orvane::explorer
