#pragma once

#include <optional>
#include <string>

namespace orvane::report {

// 17 significant digits in scientific notation with a full stop, whatever the locale: enough
// for every double to read back to itself.
std::string ExactText(double value);

// The shortest text that reads back to `value`, with `decimalSeparator` in place of the point;
// the form in which a study hands a computed input to the run as if typed.
std::string ShortestText(double value, char decimalSeparator);

// A number that steers the program rather than the model (a tolerance, say), read with a full
// stop or `decimalSeparator` alike, in the C++ syntax of a floating-point number.
std::optional<double> ReadProgramNumber(std::string text, char decimalSeparator);

}  // namespace orvane::report
