#include "run/DecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

namespace orvane::run {

namespace {

// Whether c can serve as a decimal separator without making number texts ambiguous.
bool IsUsableDecimalSeparator(char c) {
  const auto byte = static_cast<unsigned char>(c);
  const bool digit = c >= '0' && c <= '9';
  const bool ambiguous = c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ';
  return byte > 0x20 && byte < 0x7F && !digit && !ambiguous;
}

}  // namespace

char UserDecimalSeparator() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (locale == locale_t{}) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, locale);
  const char c = radix != nullptr ? radix[0] : '\0';
  freelocale(locale);
  return IsUsableDecimalSeparator(c) ? c : '.';
}

}  // namespace orvane::run
