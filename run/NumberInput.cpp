#include "run/NumberInput.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "report/Ascii.h"

namespace orvane::run {

namespace {

using report::IsDigit;

std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Moves past a run of digits, appending them to `out`.
void TakeDigits(std::string_view text, std::size_t& pos, std::string& out) {
  while (pos < text.size() && IsDigit(text[pos])) out += text[pos++];
}

bool TakeSign(std::string_view text, std::size_t& pos, std::string& out) {
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    out += text[pos++];
    return true;
  }
  return false;
}

// Rewrites the text in the one form strtold reads the same way in every locale, or empty when
// the text breaks the syntax.
std::optional<std::string> Normalise(std::string_view text, char separator) {
  std::string out;
  std::size_t pos = 0;
  TakeSign(text, pos, out);
  std::string integer;
  TakeDigits(text, pos, integer);
  bool hasSeparator = false;
  std::string fraction;
  if (pos < text.size() && text[pos] == separator) {
    hasSeparator = true;
    ++pos;
    TakeDigits(text, pos, fraction);
  }
  if (integer.empty() && fraction.empty() && !hasSeparator) return std::nullopt;
  out += integer.empty() ? "0" : integer;
  out += '.';
  out += fraction.empty() ? "0" : fraction;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    out += 'e';
    TakeSign(text, pos, out);
    std::string exponent;
    TakeDigits(text, pos, exponent);
    out += exponent.empty() ? "0" : exponent;
  }
  if (pos != text.size()) return std::nullopt;
  return out;
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

}  // namespace

std::optional<long double> ParseNumber(std::string_view text, char decimalSeparator) {
  const auto normal = Normalise(TrimSpaces(text), decimalSeparator);
  if (!normal) return std::nullopt;
  const long double value = strtold_l(normal->c_str(), nullptr, CLocale());
  if (std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace orvane::run
