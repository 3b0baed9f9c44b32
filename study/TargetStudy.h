#pragma once

#include <optional>
#include <string>

#include "study/FieldError.h"
#include "study/StudyControl.h"
#include "study/TargetRequest.h"
#include "study/TargetSearch.h"

// The search for the gap that gives a wanted thickness, apart from the command line, so that
// every front-end runs the same search and says the same of its end.
namespace orvane::study {

struct TargetOutcome {
  std::optional<FieldError> inputFault;  // why no gap can run with the fixed inputs: no run made
  bool faultFailsRun = false;            // the fault is one a run would fail on (a zero speed, say)
  SearchResult result;
  std::string warnings;  // of a run at the gap found, as a sweep gives them

  std::optional<double> fileHp;  // of that run (cm), when the search was by the model's Hp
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
std::string SearchFailureText(const SearchResult& result, const TargetRequest& request);

}  // namespace orvane::study
