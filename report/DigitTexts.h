#pragma once

#include <string>

#include "report/DecimalDigits.h"

// The forms' texts written from a digit string, the route for every value that the integer
// route does not take. Each appends to `out`.
namespace orvane::report {

// Plain notation for -3 <= exponent <= precision, scientific otherwise.
void AppendGeneralText(std::string& out, const DecimalDigits& d, int precision, int exponentDigits,
                       char separator);

// The fixed form; only for d.exponent <= its precision.
void AppendFixedText(std::string& out, const DecimalDigits& d, int decimals, char separator);

// The exponent form with `precision` mantissa digits.
void AppendExponentText(std::string& out, const DecimalDigits& d, int precision, int exponentDigits,
                        char separator);

}  // namespace orvane::report
