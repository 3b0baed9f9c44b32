#include "report/DecimalDigits.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "report/Ascii.h"
#include "report/IntegerDigits.h"
#include "report/PowersOfTen.h"

namespace orvane::report {

namespace {

using DigitArray = std::array<char, kMaxDigits>;

// Reads the exponent after the 'e' at `at`: an optional sign, then decimal digits.
int ParseExponent(std::string_view text, std::size_t at) {
  ++at;  // the 'e'
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && !IsDigit(text[at])) ++at;
  int exponent = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) exponent = exponent * 10 + (text[at] - '0');
  return negative ? -exponent : exponent;
}

// Reads "d<point>ddd...e<sign>xx" from printf. Anything that is not a digit before the 'e' is
// skipped, because printf writes the decimal point of the C library's current locale, which
// the GUI may switch to a comma (or to a multi-byte point).
DecimalDigits ParsePrintfScientific(std::string_view text) {
  DecimalDigits result;
  result.digits.fill('0');
  result.count = kMaxDigits;
  std::size_t at = 0;
  for (int count = 0; at < text.size() && text[at] != 'e'; ++at) {
    if (IsDigit(text[at]) && count < kMaxDigits) result.digits[count++] = text[at];
  }
  result.exponent = ParseExponent(text, at) + 1;
  return result;
}

// to_chars always writes "d.ddddddddddddddddde<sign>xx", so the digits sit at fixed places.
DecimalDigits ParseToCharsScientific(std::string_view text) {
  constexpr std::size_t kExponentAt = kMaxDigits + 1;
  DecimalDigits result;
  result.count = kMaxDigits;
  result.digits[0] = text[0];
  std::copy_n(text.begin() + 2, kMaxDigits - 1, result.digits.begin() + 1);
  result.exponent = ParseExponent(text, kExponentAt) + 1;
  return result;
}

bool IsDouble(long double magnitude) {
  // The range check comes first so that narrowing never overflows.
  return magnitude <= DBL_MAX &&
         static_cast<long double>(static_cast<double>(magnitude)) == magnitude;
}

// Exact conversion rounded to 18 significant digits, ties to even. Both library routes are
// exact and give the same digits; to_chars is several times faster and locale-free but only
// takes doubles, which are nearly all the values the report writes.
DecimalDigits RoundTo18Digits(long double magnitude) {
  std::array<char, 64> buffer{};
  if (IsDouble(magnitude)) {
    const char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(magnitude),
                      std::chars_format::scientific, kMaxDigits - 1)
            .ptr;
    return ParseToCharsScientific(std::string_view(buffer.data(), end));
  }
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.17Le", magnitude);
  const int used = std::clamp(length, 0, static_cast<int>(buffer.size()) - 1);
  return ParsePrintfScientific(std::string_view(buffer.data(), static_cast<std::size_t>(used)));
}

// Keeps `keep` of the 18 digits, rounding half up on the first digit cut off. Deciding on the
// 18-digit string rather than on the exact value is what turns 2.675L (just below 2.675) into
// 2.68.
void KeepDigits(DecimalDigits& d, long long keep) {
  if (keep < 0) {
    d = {};
    return;
  }
  const int kept = static_cast<int>(std::min<long long>(keep, kMaxDigits));
  const bool roundUp = kept < kMaxDigits && d.digits[kept] >= '5';
  d.count = kept;
  if (roundUp) {
    int i = kept - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d = {};
}

// Powers of ten that the extended type holds exactly: 5^27 still fits its 64-bit significand.
constexpr int kExactPowers = 28;

constexpr std::array<long double, kExactPowers> ExactPowersOfTen() {
  std::array<long double, kExactPowers> powers{};
  long double p = 1.0L;
  for (auto& power : powers) {
    power = p;
    p *= 10.0L;
  }
  return powers;
}

constexpr auto kPowerOfTen = ExactPowersOfTen();

// a * 10^n with a single rounding, for |n| below kExactPowers.
long double ScaleByPowerOfTen(long double a, int n) {
  return n >= 0 ? a * kPowerOfTen[static_cast<std::size_t>(n)]
                : a / kPowerOfTen[static_cast<std::size_t>(-n)];
}

// Digits kept by the fast route; beyond, integer parts no longer fit the test's error budget.
constexpr int kFastDigits = 15;
// Relative error of one extended rounding, doubled for the decisions below.
constexpr long double kScaleError = 0x1p-63L;

// The helpers below read the extended type's bits instead of calling floor, ilogb or an
// integer conversion, each of which switches the x87 rounding mode and stalls the pipeline.

// The binary exponent of a normal extended value.
int BinaryExponent(long double a) {
  std::uint16_t top = 0;
  std::memcpy(&top, reinterpret_cast<const char*>(&a) + 8, sizeof top);
  return (top & 0x7fff) - 16383;
}

// The integer nearest to t (ties to even) for 0 <= t < 2^62: adding 2^63 puts the units digit
// on the last significand bit, which the low eight bytes of the extended type hold.
std::uint64_t NearestInteger(long double t) {
  const long double shifted = t + 0x1p63L;
  std::uint64_t significand = 0;
  std::memcpy(&significand, &shifted, sizeof significand);
  return significand - (std::uint64_t{1} << 63);
}

// The decimal exponent E of a (10^(E-1) <= a < 10^E) when a lies clearly inside its decade,
// so that the 18-digit rounding cannot carry it into the next; empty when unsure.
std::optional<int> ClearDecimalExponent(long double a) {
  // floor(binary exponent * log10(2)) + 1, in integers (78913 / 2^18 is log10(2) to 6 digits).
  int e = ((BinaryExponent(a) * 78913) >> 18) + 1;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (e - 1 <= -kExactPowers || e - 1 >= kExactPowers) return std::nullopt;
    const long double s = ScaleByPowerOfTen(a, 1 - e);  // in [1, 10) when e is right
    if (s < 1.0L) {
      --e;
    } else if (s >= 10.0L) {
      ++e;
    } else if (s > 1.0L + 8 * kScaleError && s < 10.0L * (1.0L - 8 * kScaleError)) {
      return e;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The kept digits come from t = a * 10^(K - E), whose integer part holds them. Rounding a to
// 18 digits and then half up at K digits rounds t up exactly when its fraction reaches
// 1/2 - 10^(K-18)/2 (for K <= 16 an 18-digit tie goes to the even, upper side). t carries one
// rounding, so the fraction is trusted unless it lies within that error of the threshold.
bool FastDecimalDigits(long double a, int precision, std::optional<int> decimals,
                       DecimalDigits& d) {
  const auto e = ClearDecimalExponent(a);
  if (!e) return false;
  const int k = decimals ? std::min(*e + *decimals, precision) : precision;
  if (k < 0) {
    d = {};
    return true;
  }
  if (k > kFastDigits || k - *e <= -kExactPowers || k - *e >= kExactPowers) return false;
  const long double t = ScaleByPowerOfTen(a, k - *e);
  std::uint64_t r = NearestInteger(t);
  long double whole = static_cast<long double>(r);
  if (whole > t) {
    --r;
    whole -= 1.0L;
  }
  const long double fraction = t - whole;  // exact
  const long double threshold = 0.5L - 0.5L / kPowerOfTen[static_cast<std::size_t>(18 - k)];
  const long double error = t * (2 * kScaleError) + 0x1p-62L;
  if (std::fabs(fraction - threshold) <= error) return false;
  if (fraction > threshold) ++r;
  d = KeptDigits(r, k, *e);
  return true;
}

}  // namespace

DecimalDigits KeptDigits(std::uint64_t kept, int count, int exponent) {
  DecimalDigits d;
  if (kept == 0) return d;
  if (kept == kPowerOfTen64[static_cast<std::size_t>(count)]) {
    d.digits[0] = '1';
    d.count = 1;
    d.exponent = exponent + 1;
    return d;
  }
  for (int i = count - 1; i >= 0; --i) {
    d.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + kept % 10);
    kept /= 10;
  }
  d.count = count;
  d.exponent = exponent;
  while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  return d;
}

DecimalDigits ExactDecimalDigits(long double value, int precision, std::optional<int> decimals) {
  if (value == 0) return {};
  DecimalDigits result = RoundTo18Digits(std::fabs(value));
  // value is neither zero nor NaN here, so a comparison gives the sign (and is cheaper than
  // signbit, which on the x87 stalls on its status word).
  result.negative = value < 0;
  long long keep = precision;
  if (decimals) keep = std::min(static_cast<long long>(result.exponent) + *decimals, keep);
  KeepDigits(result, keep);
  return result;
}

DecimalDigits ToDecimalDigits(long double value, int precision, std::optional<int> decimals) {
  DecimalDigits d;
  if (value == 0) return d;
  if (KeptInteger k; RoundToInteger(ReadBinary(value), precision, decimals, k)) {
    d = KeptDigits(k.kept, k.count, k.exponent);
    d.negative = k.negative;
    return d;
  }
  if (!FastDecimalDigits(std::fabs(value), precision, decimals, d)) {
    return ExactDecimalDigits(value, precision, decimals);
  }
  d.negative = d.count > 0 && value < 0;
  return d;
}

}  // namespace orvane::report
