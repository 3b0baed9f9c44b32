#include "report/QuickFixed.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "report/DecimalDigits.h"
#include "report/FormTexts.h"
#include "report/PowersOfTen.h"

namespace orvane::report {
namespace {

__extension__ typedef unsigned __int128 U128;

constexpr int kFractionBits = 52;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
// |value| = significand * 2^-shift with shift = kShiftBias - biased exponent.
constexpr int kShiftBias = 1075;
// From this shift on, significand * 10^3 / 2^shift < 2^63 / 2^65: below a quarter, so the value
// counts as zero at any decimals the route takes.
constexpr int kZeroShift = 65;

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

char* WriteQuickFixed(char* at, double value, int precision, int decimals, int width,
                      char separator) {
  precision = ClampPrecision(precision);
  if (decimals < 0 || decimals > kQuickDecimals || precision > kQuickDigits) return nullptr;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>((bits >> kFractionBits) & 0x7ff);
  const int shift = kShiftBias - biased;
  std::uint64_t kept = 0;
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
    kept = whole + (U128{remainder} * (2 * cut) >= U128{cut - 1} << shift ? 1 : 0);
    // A carry into one more integer digit than the precision allows: the general form.
    const int carry = kept == kPowerOfTen64[Index(digits)] ? 1 : 0;
    if (digits - decimals + carry > precision) return nullptr;
  }
  // The sign of a value that keeps no digits is dropped.
  const bool negative = (bits >> 63) != 0 && kept != 0;
  const int integerDigits = std::max(DecimalDigitCount(kept) - decimals, 1);
  const int length = (negative ? 1 : 0) + integerDigits + (decimals > 0 ? decimals + 1 : 0);
  // Texts under three characters stay as they are, so tiny widths never pad anything.
  const int padding = length >= 3 && length < width ? width - length : 0;
  for (int i = 0; i < padding; ++i) *at++ = ' ';
  if (negative) *at++ = '-';
  char* const end = at + (length - (negative ? 1 : 0));
  char* digit = end;
  for (int i = 0; i < decimals; ++i) {
    *--digit = static_cast<char>('0' + kept % 10);
    kept /= 10;
  }
  if (decimals > 0) *--digit = separator;
  while (digit != at) {
    *--digit = static_cast<char>('0' + kept % 10);
    kept /= 10;
  }
  return end;
}

bool AppendQuickFixed(std::string& out, double value, int precision, int decimals, int width,
                      char separator) {
  char text[kQuickFixedRoom];
  const char* const end = WriteQuickFixed(text, value, precision, decimals, width, separator);
  if (end == nullptr) return false;
  out.append(text, static_cast<std::size_t>(end - text));
  return true;
}

}  // namespace orvane::report
