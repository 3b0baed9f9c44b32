#include "study/TargetCases.h"

#include "report/NumberText.h"
#include "run/NumberInput.h"
#include "solver/Inputs.h"
#include "solver/SolvePressure.h"
#include "study/RunDiagnosis.h"

namespace orvane::study {

namespace {

// The inputs of the base case read into a state, the adjusted one at `value`.
solver::CalculationState StateAt(const TargetRequest& request, double value) {
  auto fields = request.base.inputs.fields;
  fields[request.adjusted] = ValueText(value, request);
  solver::CalculationState state;
  state.UnitMm = request.base.UnitMm();
  run::Notifier silent;
  run::ReadInputData(state, fields, request.base.decimalSeparator, silent);
  return state;
}

}  // namespace

std::string ValueText(double value, const TargetRequest& request) {
  return report::ShortestText(value, request.base.decimalSeparator);
}

std::optional<FieldError> FixedInputsFault(const TargetRequest& request, double value) {
  auto fields = request.base.inputs.fields;
  fields[request.adjusted] = ValueText(value, request);
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if (!run::ParseNumber(fields[field], request.base.decimalSeparator)) {
      return FieldError{std::string(solver::kInputs[field].name),
                        " '" + fields[field] + "' is not a number", ""};
    }
  }
  const solver::CalculationState state = StateAt(request, value);
  if (!state.InputOk) return FieldError{"", run::kInputNotProper, ""};
  if (auto refusal = solver::RefusalReason(state)) return FieldError{"", *refusal, ""};
  return std::nullopt;
}

std::optional<FieldError> FixedInputsFailRun(const TargetRequest& request, double value) {
  const solver::CalculationState state = StateAt(request, value);
  if (auto fault = InputFaultReason(state, state.UnitMm)) return FieldError{"", *fault, ""};
  return std::nullopt;
}

std::optional<ModelAnswers> ModelAnswersAt(const run::WindowInputs& inputs,
                                           const TargetRequest& request) {
  solver::CalculationState state;
  state.UnitMm = request.base.UnitMm();
  run::Notifier silent;
  run::ReadInputData(state, inputs.fields, request.base.decimalSeparator, silent);
  return state.InputOk ? ContinuousAnswers(state) : std::nullopt;
}

}  // namespace orvane::study
