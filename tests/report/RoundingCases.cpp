#include "tests/report/RoundingCases.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

namespace orvane::report::testing {

namespace {

// A decimal text read exactly: the nearest double and the nearest extended value.
void AddNearest(std::vector<long double>& out, const std::string& text, int neighbours) {
  const double d = std::strtod(text.c_str(), nullptr);
  long double e = std::strtold(text.c_str(), nullptr);
  double below = d;
  double above = d;
  long double belowE = e;
  long double aboveE = e;
  out.push_back(d);
  out.push_back(e);
  for (int i = 0; i < neighbours; ++i) {
    below = std::nextafter(below, 0.0);
    above = std::nextafter(above, HUGE_VAL);
    belowE = std::nextafter(belowE, 0.0L);
    aboveE = std::nextafter(aboveE, HUGE_VALL);
    out.insert(out.end(), {below, above, belowE, aboveE});
  }
}

// Texts are built by appending: GCC 12 in Release builds warns of a false overlap in chains of +.
std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

std::string Repeated(char c, int count) {
  return std::string(static_cast<std::size_t>(count), c);
}

std::string Digits(std::mt19937_64& random, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += static_cast<char>('0' + random() % 10);
  }
  if (!text.empty() && text[0] == '0') text[0] = '1';
  return text;
}

// Halves, just below and just above, at `decimals` decimals with 0 to 12 kept digits, and the
// carries through all nines.
void AddHalves(std::vector<long double>& out, std::mt19937_64& random) {
  for (int decimals = -3; decimals <= 9; ++decimals) {
    const std::string scale = Join({"e", std::to_string(-decimals - 1)});
    for (int kept = 0; kept <= 12; ++kept) {
      for (int draw = 0; draw < 4; ++draw)
        AddNearest(out, Join({Digits(random, kept), "5", scale}), 3);
      AddNearest(out, Join({Repeated('9', kept), "5", scale}), 3);
      AddNearest(out, Join({Repeated('9', kept), "4", scale}), 1);
    }
  }
}

// D = R, then 4, then nines up to the 18th digit, then 5: D / 10 is an extended value whose
// 18-digit rounding is a tie that goes up to R5 (9 is odd), so that half up then rounds R up
// although the exact fraction lies below one half. Also its neighbours and the plain half.
void AddEighteenDigitTies(std::vector<long double>& out, std::mt19937_64& random) {
  for (int kept = 1; kept <= 17; ++kept) {
    for (int draw = 0; draw < 6; ++draw) {
      const std::string head = Digits(random, kept);
      AddNearest(out, Join({head, "4", Repeated('9', 17 - kept), "5e-1"}), 2);
      AddNearest(out, Join({head, "5", Repeated('0', 17 - kept), "e-1"}), 2);
    }
  }
}

void AddExtremes(std::vector<long double>& out) {
  constexpr double kDoubleMax = std::numeric_limits<double>::max();
  constexpr double kDoubleTiny = std::numeric_limits<double>::denorm_min();
  out.insert(out.end(), {0.0L,
                         kDoubleTiny,
                         DBL_MIN,
                         1e-300,
                         1e-30,
                         1e-20,
                         4.9e-4,
                         5e-4,
                         1e15,
                         1e16,
                         1e17,
                         9.999999999999999e16,
                         1e19,
                         1.8e19,
                         1e20,
                         1e22,
                         1e300,
                         kDoubleMax,
                         1e-4000L,
                         1e4000L,
                         std::numeric_limits<long double>::max(),
                         std::numeric_limits<long double>::denorm_min()});
}

}  // namespace

std::vector<long double> AdversarialValues() {
  std::mt19937_64 random(1215);
  std::vector<long double> values;
  AddHalves(values, random);
  AddEighteenDigitTies(values, random);
  AddExtremes(values);
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
  return values;
}

double RandomValues::TableLike() {
  const double unit = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
  return std::pow(10.0, 12.0 * unit - 6.0) * (Pick(2) ? 1 : -1);
}

long double RandomValues::Next() {
  switch (Pick(5)) {
    case 0: {  // any bit pattern
      const double value = std::bit_cast<double>(random_());
      return std::isfinite(value) ? value : 0.0;
    }
    case 1:
      return TableLike();
    case 2:  // a stored double scaled in extended precision, as the report does
      return static_cast<long double>(TableLike()) * (Pick(2) ? 0.1L : 10.0L);
    case 3:  // a scaled product rounded where it is stored
      return static_cast<double>(static_cast<long double>(TableLike()) * 10.0L);
    default: {  // random extended significand bits
      const long double m = static_cast<long double>(random_() | (std::uint64_t{1} << 63));
      return std::ldexp(m, static_cast<int>(Pick(200)) - 163) * (Pick(2) ? 1 : -1);
    }
  }
}

bool IsDouble(long double value) {
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<double>::max() &&
         static_cast<long double>(static_cast<double>(value)) == value;
}

}  // namespace orvane::report::testing
