// Every number form, for any double or extended value and each parameter set the program
// uses, gives text of its promised shape whose digits read back to the value within the
// rounding of the form, and the same text for ',' as for '.' apart from the separator.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzChecks.h"
#include "report/NumberForms.h"

namespace {

using orvane::fuzz::Require;
namespace report = orvane::report;

struct Pair {
  int first;
  int second;
};
constexpr Pair kFixed[] = {{5, 3}, {6, 1}, {6, 2}, {6, 3}, {7, 2},  {7, 3},
                           {7, 4}, {7, 5}, {8, 2}, {9, 1}, {10, 3}, {10, 5}};
constexpr Pair kFixedRight[] = {{4, 3}, {5, 1}, {5, 2}, {6, 2}, {6, 3}};

// The pieces of a number text: -I.FE-X, each piece possibly missing.
struct Pieces {
  bool negative = false;
  std::string integer;
  bool separator = false;
  std::string fraction;
  bool exponent = false;
  char exponentSign = 0;  // '+', '-' or 0
  std::string exponentDigits;
};

bool AllDigits(std::string_view s) {
  return s.find_first_not_of("0123456789") == std::string_view::npos;
}

Pieces Split(std::string_view text, char sep) {
  Pieces p;
  if (!text.empty() && text[0] == '-') {
    p.negative = true;
    text.remove_prefix(1);
  }
  const auto e = text.find('E');
  std::string_view mantissa = text.substr(0, e);
  if (e != std::string_view::npos) {
    p.exponent = true;
    std::string_view x = text.substr(e + 1);
    if (!x.empty() && (x[0] == '+' || x[0] == '-')) {
      p.exponentSign = x[0];
      x.remove_prefix(1);
    }
    p.exponentDigits = x;
    Require(!x.empty() && AllDigits(x), "exponent digits", text);
  }
  const auto s = mantissa.find(sep);
  p.integer = mantissa.substr(0, s);
  if (s != std::string_view::npos) {
    p.separator = true;
    p.fraction = mantissa.substr(s + 1);
  }
  Require(!p.integer.empty() && AllDigits(p.integer) && AllDigits(p.fraction), "digits", text);
  return p;
}

bool IsZeroDigits(const Pieces& p) {
  return (p.integer + p.fraction).find_first_not_of('0') == std::string::npos;
}

long double Power10(long long k) {
  return std::pow(10.0L, static_cast<long double>(k));
}

long long ExponentValue(const Pieces& p) {
  const long long magnitude = std::stoll(p.exponentDigits);
  return p.exponentSign == '-' ? -magnitude : magnitude;
}

// The digits read back within half a unit of the last place the form kept, plus the 18-digit
// pre-rounding, the read-back and the subtraction.
void CheckReadBack(const std::string& text, char sep, long double value, long double unit) {
  bool ok = false;
  const long double back = orvane::fuzz::ReadCLocale(orvane::fuzz::WithFullStop(text, sep), ok);
  Require(ok, "the text does not read back", text);
  const long double error = std::fabs(back - value);
  const long double allowed = 0.5L * unit * (1 + 1e-15L) + std::fabs(value) * 1e-17L +
                              std::fabs(back) * 1e-18L + LDBL_TRUE_MIN;
  Require(error <= allowed, "the digits are further from the value than the form rounds", text);
}

bool NonFinite(long double value, const std::string& text) {
  if (std::isnan(value)) {
    Require(text == "NAN", "not-a-number text", text);
  } else if (std::isinf(value)) {
    Require(text == (value < 0 ? "-INF" : "INF"), "infinity text", text);
  }
  return !std::isfinite(value);
}

void CheckSign(const Pieces& p, long double value, const std::string& text) {
  Require(!p.negative || (value < 0 && !IsZeroDigits(p)), "minus sign on zero digits", text);
  Require(p.negative || value >= 0 || IsZeroDigits(p), "missing minus sign", text);
}

// Scientific notation of the general form with `precision` and `exponentDigits`.
void CheckScientific(const Pieces& p, const std::string& text, int precision, int exponentDigits) {
  Require(p.integer.size() == 1 && p.integer != "0", "one leading digit", text);
  Require(!p.separator || (!p.fraction.empty() && p.fraction.back() != '0'), "fraction", text);
  Require(p.exponentSign != '+', "plus sign in the general exponent", text);
  const std::size_t least = exponentDigits > 4 ? 1 : std::max(exponentDigits, 1);
  Require(p.exponentDigits.size() >= least, "too few exponent digits", text);
  Require(p.exponentDigits.size() == least || p.exponentDigits[0] != '0', "padding", text);
  Require(p.integer.size() + p.fraction.size() <= static_cast<std::size_t>(precision),
          "more digits than the precision", text);
}

void CheckFixed(long double value, int precision, int decimals, const std::string& text, char sep) {
  if (NonFinite(value, text)) return;
  const Pieces p = Split(text, sep);
  CheckSign(p, value, text);
  if (p.exponent) {
    CheckScientific(p, text, precision, decimals);
    const long long e = ExponentValue(p) + 1;
    Require(e > precision, "general form although the integer part fits", text);
    CheckReadBack(text, sep, value, Power10(e - precision));
    return;
  }
  Require(p.integer == "0" || p.integer[0] != '0', "leading zero", text);
  Require(p.separator == (decimals > 0) && p.fraction.size() == static_cast<std::size_t>(decimals),
          "decimals", text);
  const long long e = p.integer == "0" ? 0 : static_cast<long long>(p.integer.size());
  Require(e <= precision, "integer part longer than the precision", text);
  const long long kept = std::min<long long>(e + decimals, precision);
  CheckReadBack(text, sep, value, Power10(e - kept));
}

void CheckExponent(long double value, const std::string& text, char sep) {
  if (NonFinite(value, text)) return;
  const Pieces p = Split(text, sep);
  CheckSign(p, value, text);
  Require(p.integer.size() == 1 && p.separator && p.fraction.size() == 2 && p.exponent &&
              p.exponentSign != 0 && p.exponentDigits.size() >= 2,
          "d.ddE+xx shape", text);
  Require(p.exponentDigits.size() == 2 || p.exponentDigits[0] != '0', "padding", text);
  if (IsZeroDigits(p)) {
    Require(text == std::string("0") + sep + "00E+00", "zero", text);
    Require(value == 0, "zero digits for a value that is not zero", text);
    return;
  }
  Require(p.integer != "0", "leading digit zero", text);
  CheckReadBack(text, sep, value, Power10(ExponentValue(p) + 1 - 3));
}

void CheckGeneral(long double value, const std::string& text, char sep) {
  constexpr int kPrecision = 15;
  if (NonFinite(value, text)) return;
  const Pieces p = Split(text, sep);
  CheckSign(p, value, text);
  if (p.exponent) {
    CheckScientific(p, text, kPrecision, 0);
    const long long e = ExponentValue(p) + 1;
    Require(e < -3 || e > kPrecision, "scientific notation inside the plain range", text);
    CheckReadBack(text, sep, value, Power10(e - kPrecision));
    return;
  }
  Require(p.integer == "0" || p.integer[0] != '0', "leading zero", text);
  Require(!p.separator || (!p.fraction.empty() && p.fraction.back() != '0'), "fraction", text);
  if (IsZeroDigits(p)) {
    Require(text == "0", "zero", text);
    return;
  }
  const auto firstDigit = p.fraction.find_first_not_of('0');
  const long long e = p.integer != "0" ? static_cast<long long>(p.integer.size())
                                       : -static_cast<long long>(firstDigit);
  Require(e >= -3 && e <= kPrecision, "plain notation outside its range", text);
  const std::string significant = (p.integer == "0" ? "" : p.integer) + p.fraction;
  Require(significant.find_first_not_of('0') != std::string::npos, "digits", text);
  CheckReadBack(text, sep, value, Power10(e - kPrecision));
}

// Formats with both separators; the two texts must differ only in the separator.
template <typename Form>
std::string BothSeparators(const Form& form) {
  const std::string stop = form('.');
  const std::string comma = form(',');
  Require(stop.find(',') == std::string::npos && comma.find('.') == std::string::npos,
          "foreign separator", comma);
  Require(orvane::fuzz::WithFullStop(comma, ',') == stop, "texts differ beyond the separator",
          comma);
  return comma;
}

void CheckAllForms(long double value) {
  for (const Pair f : kFixed) {
    CheckFixed(value, f.first, f.second, BothSeparators([&](char sep) {
                 return report::FormatFixed(value, f.first, f.second, sep);
               }),
               ',');
  }
  CheckExponent(value,
                BothSeparators([&](char sep) { return report::FormatExponent(value, 3, 2, sep); }),
                ',');
  CheckGeneral(value,
               BothSeparators([&](char sep) { return report::FormatGeneral(value, 15, 0, sep); }),
               ',');
}

void CheckFixedRight(double value) {
  for (const Pair f : kFixedRight) {
    const auto width = static_cast<std::uint8_t>(f.first);
    const auto decimals = static_cast<std::uint8_t>(f.second);
    const std::string right =
        BothSeparators([&](char sep) { return report::FixedRight(value, width, decimals, sep); });
    const std::string fixed = report::FormatFixed(value, f.first, f.second, ',');
    CheckFixed(value, f.first, f.second, fixed, ',');
    const bool widened = fixed.size() >= 3 && fixed.size() <= width;
    Require(right == (widened ? std::string(width - fixed.size(), ' ') + fixed : fixed),
            "right-justified fixed form", right);
  }
}

// The appending forms add exactly the text of the returning ones to what the buffer held, and
// a double taken as it is gives the text of its widened value.
void CheckAppendedDouble(double value) {
  const std::string held = "held|";
  for (const Pair f : kFixed) {
    std::string out = held;
    report::AppendFixed(out, value, f.first, f.second, ',');
    Require(out == held + report::FormatFixed(value, f.first, f.second, ','), "appended fixed",
            out);
  }
  for (const Pair f : kFixedRight) {
    const auto width = static_cast<std::uint8_t>(f.first);
    const auto decimals = static_cast<std::uint8_t>(f.second);
    std::string out = held;
    report::AppendFixedRight(out, value, width, decimals, ',');
    Require(out == held + report::FixedRight(value, width, decimals, ','), "appended FixedRight",
            out);
  }
  std::string out = held;
  report::AppendExponent(out, value, 3, 2, ',');
  Require(out == held + report::FormatExponent(static_cast<long double>(value), 3, 2, ','),
          "appended exponent", out);
}

// Any bit pattern of the 80-bit format with its explicit integer bit made consistent with the
// exponent, which gives every value the type can hold and nothing the hardware rejects.
long double ExtendedFrom(const std::uint8_t* bytes) {
  std::uint64_t mantissa = 0;
  std::uint16_t signExponent = 0;
  std::memcpy(&mantissa, bytes, sizeof mantissa);
  std::memcpy(&signExponent, bytes + 8, sizeof signExponent);
  constexpr std::uint64_t kIntegerBit = 1ULL << 63;
  mantissa = (signExponent & 0x7FFF) != 0 ? mantissa | kIntegerBit : mantissa & ~kIntegerBit;
  long double value = 0;
  std::memcpy(&value, &mantissa, sizeof mantissa);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signExponent, sizeof signExponent);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[11] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  if ((bytes[0] & 1) == 0) {
    double value = 0;
    std::memcpy(&value, bytes + 1, sizeof value);
    CheckAllForms(value);
    CheckFixedRight(value);
    CheckAppendedDouble(value);
  } else {
    CheckAllForms(ExtendedFrom(bytes + 1));
  }
  return 0;
}
