#include "explorer/SweepVariableWords.h"

#include "explorer/ExplorerInputs.h"
#include "study/SweepVariables.h"

namespace orvane::explorer {

std::string VariableSymbol(std::size_t variable) {
  return study::IsModelOption(variable) ? ModelSymbol(study::ModelRow(variable))
                                        : InputSymbol(variable);
}

std::string VariableTitle(std::size_t variable) {
  return study::IsModelOption(variable) ? kModelFields.at(study::ModelRow(variable)).title
                                        : kSliderRows.at(variable).title;
}

std::string VariableShownUnit(std::size_t variable, solver::Unit unit) {
  return study::IsModelOption(variable) ? ModelFieldUnit(study::ModelRow(variable), unit)
                                        : InputUnit(variable, unit);
}

std::optional<std::string> VariableOff(std::size_t variable,
                                       const std::array<std::string, kModelFieldCount>& taken,
                                       const std::string& verb) {
  if (!study::IsModelOption(variable)) return std::nullopt;
  const std::size_t row = study::ModelRow(variable);
  if (!taken[row].empty()) return std::nullopt;
  // The cover's modulus and thickness share one box, so varying one keeps the other fixed.
  return "To " + verb + " " + ModelSymbol(row) + ", switch on the Model group and its \"" +
         kModelChoices[kModelFields[row].choice].title + "\"";
}

}  // namespace orvane::explorer
