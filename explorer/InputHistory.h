#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "explorer/ModelInputs.h"
#include "run/RunSequence.h"

namespace orvane::explorer {

// What an undo gives back: the inputs and the Model group as they were typed.
struct CaseInputs {
  run::WindowInputs inputs;
  ModelTexts model;
};

// The inputs before each change that ran, to step back and forth through. A slider dragged
// runs at every step but is one change to its user: steps of one drag share a drag number and
// make one entry.
class InputHistory {
 public:
  // Enough to walk back through an afternoon's exploring; the oldest go first.
  static constexpr std::size_t kMostSteps = 200;

  // `before` is what a change replaced. A nonzero `drag` equal to the last one's continues it.
  void Record(const CaseInputs& before, int drag = 0);
  // The inputs to go back (or forward) to from `now`, which the other direction then offers
  // unless `nowRan` is false; nothing when there are none.
  std::optional<CaseInputs> Undo(const CaseInputs& now, bool nowRan = true);
  std::optional<CaseInputs> Redo(const CaseInputs& now, bool nowRan = true);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Clear();

 private:
  std::vector<CaseInputs> undo_;
  std::vector<CaseInputs> redo_;
  int drag_ = 0;
};

// Every text a number: inputs a case can be run from, and so a step to undo to. Text that is not
// a number is shown refused but is no place to come back to.
bool AllNumbers(const run::WindowInputs& inputs, char decimalSeparator);

// The same unit and texts: a change to these inputs would change nothing.
bool SameInputs(const run::WindowInputs& a, const run::WindowInputs& b);
bool SameInputs(const CaseInputs& a, const CaseInputs& b);

}  // namespace orvane::explorer
