#include "cli/ArgumentNumber.h"

#include <algorithm>

#include "run/NumberInput.h"

namespace orvane::cli {

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<long double> ReadArgumentNumber(const std::string& text, char chosenSeparator) {
  if (const auto value = run::ParseNumber(text, '.')) return value;
  return run::ParseNumber(text, chosenSeparator);
}

std::optional<std::string> ListValueInRunForm(const std::string& text, char chosenSeparator) {
  if (!run::ParseNumber(text, '.')) return std::nullopt;
  std::string form = Trimmed(text);
  std::replace(form.begin(), form.end(), '.', chosenSeparator);
  return form;
}

std::optional<std::string> ArgumentInRunForm(const std::string& text, char chosenSeparator) {
  if (auto form = ListValueInRunForm(text, chosenSeparator)) return form;
  if (!run::ParseNumber(text, chosenSeparator)) return std::nullopt;
  return Trimmed(text);
}

}  // namespace orvane::cli
