#pragma once

#include <string>
#include <string_view>

// What the fuzz targets share: a failed check that libFuzzer records as a crash, and the
// reading of a number text by the C library alone, independent of the program's own reader.
namespace orvane::fuzz {

// Prints the message with the offending text and aborts, so libFuzzer keeps the input.
void Require(bool condition, std::string_view what, std::string_view text);

// The text with `separator` turned into a full stop.
std::string WithFullStop(std::string_view text, char separator);

// strtold in the C locale; the whole text must be consumed. Sets `ok` false otherwise.
long double ReadCLocale(const std::string& text, bool& ok);

}  // namespace orvane::fuzz
