#include "cli/AdjustedTargetJson.h"

#include "cli/JsonReports.h"
#include "solver/Inputs.h"
#include "study/AdjustedTarget.h"
#include "study/SweepVariables.h"
#include "study/TargetCases.h"

namespace orvane::cli {

namespace {

// The gap search's words, but for the ends, which here say where the goal is met.
const char* StatusName(study::SearchEnd end) {
  if (end == study::SearchEnd::kThickerAtSmallestGap) return "met at both ends of the range";
  if (end == study::SearchEnd::kThinnerAtLargestGap) return "met at neither end of the range";
  return SearchEndName(end);
}

// The options of the run where the search ended, the adjusted one among them at the value it
// ran with: the same member as the gap search's report. A search of legacy runs adds nothing.
JsonObject& AddCaseOptions(JsonObject& json, const study::TargetRequest& request, double value) {
  const solver::ModelOptions model = study::CaseAt(request, value).model;
  if (!model.Active()) return json;
  const solver::Unit unit = request.base.inputs.unit;
  return json.Object("modelOptions", ModelOptionsObject(model, unit, solver::LengthFromCm(unit)));
}

}  // namespace

std::string AdjustedTargetJson(const study::TargetOutcome& outcome,
                               const study::TargetRequest& request, const JsonObject& inputs,
                               double typedGoal, int exitStatus, const std::string& message) {
  const study::SearchResult& result = outcome.result;
  const bool pressure = request.goal == study::TargetGoal::kPmaxBelow;
  const std::string length(solver::LengthUnitName(request.base.inputs.unit));
  JsonObject json = JsonHead("target", StatusName(result.end), exitStatus);
  json.Text("unit", length)
      .Object("inputs", inputs)
      .Object(pressure ? "pmaxBelow" : "wantedHp", Measured(typedGoal, pressure ? "Pa" : length));
  AddCaseOptions(json, request, result.gap).Integer("runs", result.runs);
  JsonObject adjusted;
  adjusted.Text("name", std::string(study::VariableName(request.adjusted)))
      .Text("unit", study::VariableUnit(request.adjusted, request.base.inputs.unit));
  if (result.end == study::SearchEnd::kFound) {
    const auto figures = study::AdjustedNumbers(outcome, request);
    adjusted.Number("value", Printed(figures.value));
    json.Object("adjusted", adjusted)
        .Object(figures.quantityName, Measured(Printed(figures.quantity), figures.quantityUnit))
        .Text("side", outcome.adjusted.metBelow ? "below" : "above");
    AddFoundModelResults(json, outcome, request);
    return AddEnding(json, WarningList(outcome.warnings), std::nullopt).Str(true);
  }
  adjusted.Number("value", result.gap);
  json.Object("adjusted", adjusted);
  return AddEnding(json, {}, message).Str(true);
}

}  // namespace orvane::cli
