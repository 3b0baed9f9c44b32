#pragma once

#include <cstdint>
#include <string>

// The number-to-text forms of the result file and of the unit switch. Every form works on the
// extended value (widening a double is exact) and writes `decimalSeparator` as its only
// environment-dependent character.
namespace orvane::report {

// The forms of the result table come twice: appended to `out`, for writers that assemble a whole
// file in one buffer, and as a text of its own. The appending forms also take a double as it is,
// which is quicker than widening it and gives the same text.

// Fixed notation with `precision` significant digits and `decimals` digits after the separator;
// falls back to the general form (always scientific then) when the integer part needs more
// digits than the precision allows.
void AppendFixed(std::string& out, long double value, int precision, int decimals,
                 char decimalSeparator);
void AppendFixed(std::string& out, double value, int precision, int decimals,
                 char decimalSeparator);
std::string FormatFixed(long double value, int precision, int decimals, char decimalSeparator);

// d.ddd E+xx notation with `precision` significant digits and at least `exponentDigits`
// exponent digits (above 4 counts as 0).
void AppendExponent(std::string& out, long double value, int precision, int exponentDigits,
                    char decimalSeparator);
void AppendExponent(std::string& out, double value, int precision, int exponentDigits,
                    char decimalSeparator);
std::string FormatExponent(long double value, int precision, int exponentDigits,
                           char decimalSeparator);

// Shortest of plain and scientific notation for at most `precision` significant digits.
std::string FormatGeneral(long double value, int precision, int exponentDigits,
                          char decimalSeparator);

// The fixed form with precision `width`, right-justified to `width` columns when it has between
// 3 and `width` characters; never cut.
void AppendFixedRight(std::string& out, double value, std::uint8_t width, std::uint8_t decimals,
                      char decimalSeparator);
std::string FixedRight(double value, std::uint8_t width, std::uint8_t decimals,
                       char decimalSeparator);

}  // namespace orvane::report
