#pragma once

#include <optional>
#include <string>

namespace orvane::cli {

// A number typed on the command line reads the same in every locale: a full stop is always
// the decimal symbol, and a value on its own may also use `chosenSeparator` (the locale's or
// --decimal-separator's). Empty when the text is no number in either form.
std::optional<long double> ReadArgumentNumber(const std::string& text, char chosenSeparator);

// The same number as the text a run reads with `chosenSeparator`, spaces around it dropped;
// empty when the text is no number in either form.
std::optional<std::string> ArgumentInRunForm(const std::string& text, char chosenSeparator);

// The number as a list value of --vary, where a comma always separates: only a full stop may
// be the decimal symbol. The text the run reads, or empty.
std::optional<std::string> ListValueInRunForm(const std::string& text, char chosenSeparator);

}  // namespace orvane::cli
