#include "explorer/InputHistory.h"

namespace orvane::explorer {

namespace {

std::optional<run::WindowInputs> Step(std::vector<run::WindowInputs>& from,
                                      std::vector<run::WindowInputs>& to,
                                      const run::WindowInputs& now) {
  if (from.empty()) return std::nullopt;
  run::WindowInputs back = std::move(from.back());
  from.pop_back();
  to.push_back(now);
  return back;
}

}  // namespace

void InputHistory::Record(const run::WindowInputs& before, int drag) {
  redo_.clear();
  const bool continued = drag != 0 && drag == drag_ && !undo_.empty();
  drag_ = drag;
  if (continued) return;
  undo_.push_back(before);
  if (undo_.size() > kMostSteps) undo_.erase(undo_.begin());
}

std::optional<run::WindowInputs> InputHistory::Undo(const run::WindowInputs& now) {
  drag_ = 0;
  return Step(undo_, redo_, now);
}

std::optional<run::WindowInputs> InputHistory::Redo(const run::WindowInputs& now) {
  drag_ = 0;
  return Step(redo_, undo_, now);
}

void InputHistory::Clear() {
  undo_.clear();
  redo_.clear();
  drag_ = 0;
}

bool SameInputs(const run::WindowInputs& a, const run::WindowInputs& b) {
  return a.unit == b.unit && a.fields == b.fields;
}

}  // namespace orvane::explorer
