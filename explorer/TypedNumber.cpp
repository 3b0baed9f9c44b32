#include "explorer/TypedNumber.h"

#include <algorithm>
#include <string>

#include "run/NumberInput.h"

namespace orvane::explorer {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Parses(std::string_view text, char sep) {
  return run::ParseNumber(text, sep).has_value();
}

}  // namespace

TypedCheck CheckTyped(std::string_view text, char sep) {
  const std::string_view t = Trimmed(text);
  // The reader takes "0." and "1e" as numbers; they are what one has typed on the way to
  // "0.15" and "1e-3", and a run of them only flashes a fault nobody asked about.
  const bool openEnd = t.empty() ||
                       std::string_view("eE+-").find(t.back()) != std::string_view::npos ||
                       t.back() == sep;
  if (Parses(t, sep) && !openEnd) return {};
  if (Parses(std::string(t) + "1", sep)) return {TypedState::kUnfinished, {}};
  const char other = sep == ',' ? '.' : ',';
  std::string swapped(t);
  std::replace(swapped.begin(), swapped.end(), other, sep);
  if (swapped != t && Parses(swapped, sep)) {
    return {TypedState::kNotANumber,
            std::string("the decimal symbol here is '") + sep + "', not '" + other + "'"};
  }
  return {TypedState::kNotANumber, {}};
}

}  // namespace orvane::explorer
