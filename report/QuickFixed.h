#pragma once

#include <cstddef>
#include <string>

// The fixed form of a double written straight from its bits, for the magnitudes and decimals a
// result table holds. The rounding is the forms' own (the exact value to 18 significant digits,
// then half up at the last kept digit), decided by one integer product; the text goes to the
// buffer in one piece, without the intermediate records of the general routes.
namespace orvane::report {

// The quickest route's limits: up to three decimals and sixteen kept digits.
inline constexpr int kQuickDecimals = 3;
inline constexpr int kQuickDigits = 16;
// The most characters the route writes: a sign, the kept digits with one more from a carry, and
// the separator (a padded text is at most kQuickDigits wide).
inline constexpr std::size_t kQuickFixedRoom = kQuickDigits + 3;

// Writes the fixed form with `precision` (as the forms clamp it; up to kQuickDigits) significant
// digits and `decimals` after the separator at `at`, padded with spaces to `width` columns when it
// has between 3 and `width` characters (0: never), and returns the end of the text. Returns
// nullptr, having written nothing, when the value lies outside the route's range (not finite, too
// large, too close to 2^-11 for 64 bits, more integer digits than the precision): the caller's
// general route then writes it, with the same rule.
char* WriteQuickFixed(char* at, double value, int precision, int decimals, int width,
                      char separator);

// The same appended to `out`; false, having appended nothing, outside the route's range.
bool AppendQuickFixed(std::string& out, double value, int precision, int decimals, int width,
                      char separator);

}  // namespace orvane::report
