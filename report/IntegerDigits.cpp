#include "report/IntegerDigits.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "report/DecimalDigits.h"
#include "report/PowersOfTen.h"

namespace orvane::report {
namespace {

__extension__ typedef unsigned __int128 U128;

// Kept digits beyond this leave 18-digit ties whose even side is the lower one; such values take
// the general route.
constexpr int kMaxKept = 16;
// Bits the scaled numerator and denominator may use, so that their products with a 64-bit factor
// stay below 2^192.
constexpr int kMaxBits = 124;

// The helpers here answer through a reference and a flag: an optional of these small records
// comes back through a copy that stalls on store forwarding, which doubled the time per number.

int BitLength(U128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(v));
}

// t = m * 2^q * 10^x as whole + remainder / denominator, all exact.
struct Scaled {
  U128 whole;
  U128 remainder;
  U128 denominator;
};

bool Scale(const BinaryValue& b, int x, Scaled& t) {
  if (x > kMaxPowerOfTen64 || x < -kMaxPowerOfTen64) return false;
  const std::uint64_t power = kPowerOfTen64[static_cast<std::size_t>(x < 0 ? -x : x)];
  U128 numerator = x >= 0 ? U128{b.m} * power : U128{b.m};
  U128 denominator = x >= 0 ? 1 : power;
  const int shift = b.q < 0 ? -b.q : 0;
  if (b.q >= 0) {
    if (BitLength(numerator) + b.q > kMaxBits) return false;
    numerator <<= b.q;
  } else if (BitLength(denominator) + shift > kMaxBits) {
    return false;
  }
  denominator <<= shift;
  // floor(n / (10^j * 2^s)) = floor(floor(n / 2^s) / 10^j)
  U128 whole = numerator >> shift;
  if (x < 0) {
    whole = whole >> 64 == 0 ? U128{static_cast<std::uint64_t>(whole) / power} : whole / power;
  }
  t = Scaled{whole, numerator - whole * denominator, denominator};
  return true;
}

// A 192-bit product high * 2^64 + low.
struct Wide {
  U128 high;
  std::uint64_t low;
  friend bool operator>=(const Wide& a, const Wide& b) {
    return a.high != b.high ? a.high > b.high : a.low >= b.low;
  }
};

Wide Multiply(U128 a, std::uint64_t b) {
  const U128 low = U128{static_cast<std::uint64_t>(a)} * b;
  const U128 high = (a >> 64) * b + (low >> 64);
  return Wide{high, static_cast<std::uint64_t>(low)};
}

// Rounding to 18 significant digits and then half up at the units rounds t (k integer digits)
// up exactly when its fraction reaches 1/2 - 10^(k-18)/2; at that very point lies an 18-digit
// tie, which goes to the even, upper side while at least two decimals of t are cut.
bool RoundsUp(const Scaled& t, int k) {
  const std::uint64_t cut = kPowerOfTen64[static_cast<std::size_t>(kMaxDigits - k)];
  // remainder / denominator >= (cut - 1) / (2 * cut); in 128 bits when both fit 64, as nearly
  // always.
  if ((t.denominator >> 64) == 0) {
    return t.remainder * (2 * cut) >= t.denominator * (cut - 1);
  }
  return Multiply(t.remainder, 2 * cut) >= Multiply(t.denominator, cut - 1);
}

// The number of decimal digits of v, 0 for zero; kMaxKept + 1 stands for that many or more.
int DigitCount(U128 v) {
  int count = 0;
  while (count <= kMaxKept && v >= kPowerOfTen64[static_cast<std::size_t>(count)]) ++count;
  return count;
}

bool Round(const Scaled& t, int k, int exponent, KeptInteger& out) {
  out.kept = static_cast<std::uint64_t>(t.whole) + (RoundsUp(t, k) ? 1 : 0);
  out.count = k;
  out.exponent = exponent;
  return true;
}

// The fixed forms' usual case: m * 10^decimals fits 64 bits and the binary point lies within
// them, so the split is a shift and a mask and the decision one product. False leaves the value
// to the general split, which gives the same answer.
bool LimitedDigitsIn64Bits(const BinaryValue& b, int precision, int decimals, KeptInteger& out) {
  if (b.q >= 0 || b.q <= -64 || decimals < 0 || decimals > kMaxPowerOfTen64) return false;
  const U128 scaled = U128{b.m} * kPowerOfTen64[static_cast<std::size_t>(decimals)];
  if ((scaled >> 64) != 0) return false;
  const auto n = static_cast<std::uint64_t>(scaled);
  const int shift = -b.q;
  const std::uint64_t whole = n >> shift;
  const std::uint64_t remainder = n & ((std::uint64_t{1} << shift) - 1);
  const int k = DecimalDigitCount(whole);
  if (k > precision || k > kMaxKept) return false;
  const std::uint64_t cut = kPowerOfTen64[static_cast<std::size_t>(kMaxDigits - k)];
  // As RoundsUp decides, with the denominator 2^shift.
  const bool up = U128{remainder} * (2 * cut) >= U128{cut - 1} << shift;
  out = KeptInteger{whole + (up ? 1 : 0), k, k - decimals, false};
  return true;
}

// |v| < 2^(binary exponent + 1).
int BinaryExponent(const BinaryValue& b) {
  return b.q + std::bit_width(b.m) - 1;
}

BinaryValue FromBits(std::uint64_t m, int q, bool negative) {
  if (m == 0) return BinaryValue{0, 0, false, true};
  const int zeros = std::countr_zero(m);
  return BinaryValue{m >> zeros, q + zeros, negative, true};
}

// With a limit on decimals the kept digits are those of t = |v| * 10^decimals, whose integer part
// also tells E, unless the precision cuts them shorter.
bool LimitedDigits(const BinaryValue& b, int precision, int decimals, KeptInteger& out) {
  const int powerBits = decimals >= 0 && decimals <= kMaxPowerOfTen64
                            ? std::bit_width(kPowerOfTen64[static_cast<std::size_t>(decimals)])
                            : kMaxBits;
  // t < 1/4 lies below every threshold: the value counts as zero.
  if (BinaryExponent(b) + 1 + powerBits <= -2) {
    out = KeptInteger{};
    return true;
  }
  Scaled t;
  if (!Scale(b, decimals, t)) return false;
  int k = DigitCount(t.whole);
  if (k > kMaxKept) return false;
  const int exponent = k - decimals;
  if (k > precision) {
    k = precision;
    if (!Scale(b, k - exponent, t)) return false;
  }
  return Round(t, k, exponent, out);
}

// Without a limit K = precision, and E comes from the binary exponent, one below at worst.
bool UnlimitedDigits(const BinaryValue& b, int precision, KeptInteger& out) {
  // floor(binary exponent * log10(2)) + 1, in integers (78913 / 2^18 is log10(2) to 6 digits).
  int exponent = ((BinaryExponent(b) * 78913) >> 18) + 1;
  for (int attempt = 0; attempt < 2; ++attempt) {
    Scaled t;
    if (!Scale(b, precision - exponent, t)) return false;
    const int k = DigitCount(t.whole);
    if (k > kMaxKept) return false;
    if (k == precision) return Round(t, k, exponent, out);
    exponent += k - precision;
  }
  return false;
}

}  // namespace

BinaryValue ReadBinary(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const bool negative = (bits >> 63) != 0;
  if (biased == 0x7ff) return BinaryValue{};
  if (biased == 0) return FromBits(fraction, 1 - 1075, negative);
  return FromBits(fraction | (std::uint64_t{1} << 52), biased - 1075, negative);
}

BinaryValue ReadBinary(long double value) {
  std::uint64_t significand = 0;
  std::uint16_t top = 0;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&top, reinterpret_cast<const char*>(&value) + 8, sizeof top);
  const int biased = top & 0x7fff;
  if (biased == 0x7fff) return BinaryValue{};
  // Subnormal extended values take the general route, the zeros of either sign this one.
  if (biased == 0) return significand == 0 ? FromBits(0, 0, false) : BinaryValue{};
  if ((significand >> 63) == 0) return BinaryValue{};  // not a valid extended value
  return FromBits(significand, biased - 16383 - 63, (top & 0x8000) != 0);
}

namespace {

// Zero, and the cases no route takes, before any rounding.
bool Prepare(const BinaryValue& value, int precision, KeptInteger& out) {
  out = KeptInteger{};
  return value.usable && precision <= kMaxKept;
}

void SetSign(const BinaryValue& value, KeptInteger& out) {
  out.negative = value.negative && out.kept > 0;
}

}  // namespace

bool RoundToDecimals(const BinaryValue& value, int precision, int decimals, KeptInteger& out) {
  if (!Prepare(value, precision, out)) return false;
  if (value.m == 0) return true;
  const bool rounded = LimitedDigitsIn64Bits(value, precision, decimals, out) ||
                       LimitedDigits(value, precision, decimals, out);
  SetSign(value, out);
  return rounded;
}

bool RoundToPrecision(const BinaryValue& value, int precision, KeptInteger& out) {
  if (!Prepare(value, precision, out)) return false;
  if (value.m == 0) return true;
  const bool rounded = UnlimitedDigits(value, precision, out);
  SetSign(value, out);
  return rounded;
}

bool RoundToInteger(const BinaryValue& value, int precision, std::optional<int> decimals,
                    KeptInteger& out) {
  return decimals ? RoundToDecimals(value, precision, *decimals, out)
                  : RoundToPrecision(value, precision, out);
}

}  // namespace orvane::report
