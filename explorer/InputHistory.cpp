#include "explorer/InputHistory.h"

#include <algorithm>

#include "run/NumberInput.h"

namespace orvane::explorer {

namespace {

std::optional<CaseInputs> Step(std::vector<CaseInputs>& from, std::vector<CaseInputs>& to,
                               const CaseInputs& now, bool nowRan) {
  if (from.empty()) return std::nullopt;
  CaseInputs back = std::move(from.back());
  from.pop_back();
  if (nowRan) to.push_back(now);
  return back;
}

}  // namespace

void InputHistory::Record(const CaseInputs& before, int drag) {
  redo_.clear();
  const bool continued = drag != 0 && drag == drag_ && !undo_.empty();
  drag_ = drag;
  if (continued) return;
  undo_.push_back(before);
  if (undo_.size() > kMostSteps) undo_.erase(undo_.begin());
}

std::optional<CaseInputs> InputHistory::Undo(const CaseInputs& now, bool nowRan) {
  drag_ = 0;
  return Step(undo_, redo_, now, nowRan);
}

std::optional<CaseInputs> InputHistory::Redo(const CaseInputs& now, bool nowRan) {
  drag_ = 0;
  return Step(redo_, undo_, now, nowRan);
}

void InputHistory::Clear() {
  undo_.clear();
  redo_.clear();
  drag_ = 0;
}

bool AllNumbers(const run::WindowInputs& inputs, char decimalSeparator) {
  return std::all_of(inputs.fields.begin(), inputs.fields.end(), [&](const std::string& text) {
    return run::ParseNumber(text, decimalSeparator).has_value();
  });
}

bool SameInputs(const run::WindowInputs& a, const run::WindowInputs& b) {
  return a.unit == b.unit && a.fields == b.fields;
}

bool SameInputs(const CaseInputs& a, const CaseInputs& b) {
  return SameInputs(a.inputs, b.inputs) && a.model == b.model;
}

}  // namespace orvane::explorer
