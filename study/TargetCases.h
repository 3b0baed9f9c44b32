#pragma once

#include <optional>
#include <string>

#include "run/RunCase.h"
#include "run/RunSequence.h"
#include "study/FieldError.h"
#include "study/ModelDeviation.h"
#include "study/TargetRequest.h"

// The cases a target search runs: the adjusted input set to a value, checked before any run,
// and its answers by the file's grid or by the model without one.
namespace orvane::study {

// A value of the adjusted input as the user would type it, so that a single run with this text
// repeats the case.
std::string ValueText(double value, const TargetRequest& request);

// The run of the case with the adjusted input or model option at `value`.
run::RunRequest CaseAt(const TargetRequest& request, double value);

// Why no case can run with the fixed inputs and the adjusted one at `value`, found before any
// run: a field that is not a number, inputs the run refuses.
std::optional<FieldError> FixedInputsFault(const TargetRequest& request, double value);

// Why a run with the adjusted input at `value` would fail, as a run that fails says it.
std::optional<FieldError> FixedInputsFailRun(const TargetRequest& request, double value);

// The model's answers without the grid for `inputs`, or empty when it has none.
std::optional<ModelAnswers> ModelAnswersAt(const run::WindowInputs& inputs,
                                           const TargetRequest& request);

}  // namespace orvane::study
