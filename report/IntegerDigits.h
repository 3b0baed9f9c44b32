#pragma once

#include <cstdint>
#include <optional>

// The rounding of a number form by exact integer arithmetic on the binary value, m * 2^q: the
// scaled value m * 2^q * 10^x is split into an integer and an exact remainder, so nothing is
// rounded before the decision. Covers every value whose scaled parts fit 128 bits and that keeps
// at most 16 digits, which is everything the result file writes in practice.
namespace orvane::report {

// A value rounded as the forms round: `kept` has at most `count` digits, or is 10^count after a
// carry, and stands for kept * 10^(exponent - count). A value that counts as zero keeps 0 and has
// no sign.
struct KeptInteger {
  std::uint64_t kept = 0;
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

// A value as m * 2^q, read from its bits: m is odd, or 0 for a zero of either sign. Not usable
// for this route when it is not finite (or an extended subnormal).
struct BinaryValue {
  std::uint64_t m = 0;
  int q = 0;
  bool negative = false;
  bool usable = false;
};

// Reading the bits directly avoids the x87 unit, whose library routes to them (frexp, ilogb, an
// integer conversion) switch its rounding mode or go through its status word.
BinaryValue ReadBinary(double value);
BinaryValue ReadBinary(long double value);

// `precision` digits at most, and with `decimals` no more than that many after the decimal point.
// False when the value lies outside the range above; the caller then takes a general route.
// (Flags and references rather than optionals, here and in the two below: an optional passed or
// returned goes through a copy that stalls on store forwarding, a cost as large as the rounding.)
bool RoundToInteger(const BinaryValue& value, int precision, std::optional<int> decimals,
                    KeptInteger& out);

// The same with decimals, as the fixed forms round.
bool RoundToDecimals(const BinaryValue& value, int precision, int decimals, KeptInteger& out);

// The same without, as the exponent and general forms round.
bool RoundToPrecision(const BinaryValue& value, int precision, KeptInteger& out);

}  // namespace orvane::report
