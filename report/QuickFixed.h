#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "report/DecimalDigits.h"
#include "report/FormTexts.h"
#include "report/PowersOfTen.h"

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

// The route's pieces, here so that callers inline the whole route: a call costs a tenth of it.
namespace quick {

__extension__ typedef unsigned __int128 QuickU128;

constexpr int kFractionBits = 52;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
// |value| = significand * 2^-shift with shift = kShiftBias - biased exponent.
constexpr int kShiftBias = 1075;
// From this shift on, significand * 10^3 / 2^shift < 2^63 / 2^65: below a quarter, so the value
// counts as zero at any decimals the route takes.
constexpr int kZeroShift = 65;

constexpr std::string_view kSpaces = "                ";
static_assert(kSpaces.size() == kQuickDigits && kSpaces.size() <= kQuickFixedRoom);

inline std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

// The last `count` digits of `value` from `begin`, with leading zeros where it runs out; two
// at a time, which halves the chain of dependent divisions.
inline void WriteDigits(char* begin, std::uint64_t value, int count) {
  char* at = begin + count;
  for (; count >= 2; count -= 2) {
    const auto pair = Index(2 * static_cast<int>(value % 100));
    value /= 100;
    *--at = kDigitPairs[pair + 1];
    *--at = kDigitPairs[pair];
  }
  if (count > 0) *--at = static_cast<char>('0' + value % 10);
}

// The decimals of `kept` and the separator before `end`; returns the integer part. A divisor
// known here is a multiplication, a divisor read from a table a division.
inline std::uint64_t WriteDecimals(char* end, std::uint64_t kept, int decimals, char separator) {
  std::uint64_t integer = kept;
  switch (decimals) {
    case 1:
      integer = kept / kPowerOfTen64[1];
      break;
    case 2:
      integer = kept / kPowerOfTen64[2];
      break;
    case 3:
      integer = kept / kPowerOfTen64[3];
      break;
    default:
      return kept;
  }
  WriteDigits(end - decimals, kept - integer * kPowerOfTen64[Index(decimals)], decimals);
  end[-decimals - 1] = separator;
  return integer;
}

}  // namespace quick

// Writes the fixed form with `precision` (as the forms clamp it; up to kQuickDigits) significant
// digits and `decimals` after the separator at `at`, padded with spaces to `width` columns when it
// has between 3 and `width` characters (0: never), and returns the end of the text. Returns
// nullptr, having written nothing, when the value lies outside the route's range (not finite, too
// large, too close to 2^-11 for 64 bits, more integer digits than the precision): the caller's
// general route then writes it, with the same rule.
inline char* WriteQuickFixed(char* at, double value, int precision, int decimals, int width,
                             char separator) {
  using namespace quick;
  precision = ClampPrecision(precision);
  if (decimals < 0 || decimals > kQuickDecimals || precision > kQuickDigits) return nullptr;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>((bits >> kFractionBits) & 0x7ff);
  const int shift = kShiftBias - biased;
  std::uint64_t kept = 0;
  int keptDigits = 0;  // of kept
  // Zeros and subnormals keep nothing, as does everything from kZeroShift on.
  if (biased != 0 && shift < kZeroShift) {
    // At 2^-64 the scaled value needs a 65th bit; from 2^52 on there is no fraction to round
    // (and infinities and NaNs land here too): the general route.
    if (shift <= 0 || shift >= 64) return nullptr;
    // t = significand * 10^decimals / 2^shift, below 2^63 since decimals <= 3.
    const std::uint64_t scaled =
        ((bits & kFractionMask) | kHiddenBit) * kPowerOfTen64[Index(decimals)];
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
    const int digits = DecimalDigitCount(whole);
    if (digits > precision) return nullptr;
    // Rounding to 18 significant digits and then half up at the units rounds t up exactly when
    // its fraction reaches 1/2 - 10^(digits-18)/2 (an 18-digit tie there goes to the even,
    // upper side): remainder / 2^shift >= (cut - 1) / (2 * cut).
    const std::uint64_t cut = kPowerOfTen64[Index(kMaxDigits - digits)];
    kept = whole + (QuickU128{remainder} * (2 * cut) >= QuickU128{cut - 1} << shift ? 1 : 0);
    // A carry into one more integer digit than the precision allows: the general form.
    const int carry = kept == kPowerOfTen64[Index(digits)] ? 1 : 0;
    if (digits - decimals + carry > precision) return nullptr;
    keptDigits = digits + carry;
  }
  // The sign of a value that keeps no digits is dropped.
  const bool negative = (bits >> 63) != 0 && kept != 0;
  const int integerDigits = std::max(keptDigits - decimals, 1);
  const int length = (negative ? 1 : 0) + integerDigits + (decimals > 0 ? decimals + 1 : 0);
  // Texts under three characters stay as they are, so tiny widths never pad anything. The
  // padding is below kQuickDigits columns: one copy of fixed size writes it, the digits the rest.
  const int padding = length >= 3 && length < width ? width - length : 0;
  std::memcpy(at, kSpaces.data(), kSpaces.size());
  at += padding;
  if (negative) *at++ = '-';
  char* const end = at + (length - (negative ? 1 : 0));
  const std::uint64_t integer = WriteDecimals(end, kept, decimals, separator);
  WriteDigits(at, integer, integerDigits);
  return end;
}

// The same appended to `out`; false, having appended nothing, outside the route's range.
bool AppendQuickFixed(std::string& out, double value, int precision, int decimals, int width,
                      char separator);

}  // namespace orvane::report
