#pragma once

#include <optional>
#include <string>

#include "solver/ModelOptions.h"
#include "study/FieldError.h"
#include "study/StudyControl.h"
#include "study/TargetRequest.h"
#include "study/TargetSearch.h"

// The search for the gap that gives a wanted thickness, or for any input that meets a goal,
// apart from the command line, so that every front-end runs the same search and says the same
// of its end.
namespace orvane::study {

// What a search on another input than the gap, or for another goal, knows beyond the gap
// search's result. Its result's ends then read: kThickerAtSmallestGap, the goal is met at both
// ends of the range; kThinnerAtLargestGap, at neither.
struct AdjustedEnds {
  bool metBelow = false;  // the goal is met up to the value found; otherwise from it up
  double atFrom = 0.0;    // the goal's quantity (Hp in cm, Pmax in Pa) at the range's ends
  double atTo = 0.0;
};

struct TargetOutcome {
  std::optional<FieldError> inputFault;  // why no gap can run with the fixed inputs: no run made
  bool faultFailsRun = false;            // the fault is one a run would fail on (a zero speed, say)
  SearchResult result;
  std::string warnings;  // of a run at the gap found, as a sweep gives them

  // Of that run (Hp in cm, Pmax in Pa: the goal's quantity), when the search was by the model.
  std::optional<double> fileHp;
  AdjustedEnds adjusted;
  std::optional<solver::ModelResults> model;  // of that run, when it has model options
};

// Refuses inputs that no gap of the range can run, else searches; the runs write no result
// file. `control` may stop the search before any run (the run then fails as "interrupted") and
// is told the runs made so far.
TargetOutcome FindTargetGap(const TargetRequest& request, const StudyControl& control);

// A gap found, as FoundGapText prints it but always with a full stop: the unit, the gap and
// the Hp it gives, to the digits the tolerance justifies.
struct FoundGapFigures {
  std::string unit;
  std::string gap;
  std::string hp;
};
FoundGapFigures FoundGapNumbers(const SearchResult& result, const TargetRequest& request);

// A gap found, as printed: "H0 (mm) = ...", "Hp (mm) = ..." and "runs = N" lines, to the
// digits the tolerance justifies; by the model's Hp, a line with the file's Hp and its error
// before the runs.
std::string FoundGapText(const TargetOutcome& outcome, const TargetRequest& request);

// Why the search ended without a gap, in words, without advice on the range.
// `digits` of a thickness or pressure reached; 0: every digit the double holds.
std::string SearchFailureText(const TargetOutcome& outcome, const TargetRequest& request,
                              int digits = 0);

// The words before why no case of the range can run: "no gap can run with these inputs: ".
std::string NoRunLead(const TargetRequest& request);

}  // namespace orvane::study
