#pragma once

#include <string>

#include "study/StudyControl.h"
#include "study/TargetRequest.h"
#include "study/TargetStudy.h"

// The search for the value of any input that meets a goal (a thickness, or a highest pressure
// under a limit): the boundary between the values that meet it and those that do not.
namespace orvane::study {

// Refuses a range that cannot run at either end, else runs both ends, which tell the side that
// meets the goal, and narrows the bracket between them as the gap search does. The value found
// lies on the side that meets the goal.
TargetOutcome FindAdjustedTarget(const TargetRequest& request, const StudyControl& control);

// The input found and the goal's quantity there, always with a full stop, to the digits the
// tolerance justifies: the input rounded towards the side that meets the goal.
struct AdjustedFigures {
  std::string name;  // "L"
  std::string unit;  // "mm"
  std::string value;
  std::string quantityName;  // "Hp" or "Pmax"
  std::string quantityUnit;  // "mm" or "Pa"
  std::string quantity;
};
AdjustedFigures AdjustedNumbers(const TargetOutcome& outcome, const TargetRequest& request);

// The goal's quantity in the unit it is shown in.
double ShownQuantity(double internal, const TargetRequest& request);

// "L (mm) = ...", the goal's quantity, for a pressure limit the side that meets it, the file's
// value by the model, and "runs = N".
std::string AdjustedFoundText(const TargetOutcome& outcome, const TargetRequest& request);

// Why no value was found: the goal met at both ends of the range or at neither, with the
// values there, or the run that failed. `digits` of the quantities; 0: every digit.
std::string AdjustedFailureText(const TargetOutcome& outcome, const TargetRequest& request,
                                int digits);

}  // namespace orvane::study
