#include "fuzz/FuzzChecks.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdio>

namespace orvane::fuzz {

void Require(bool condition, std::string_view what, std::string_view text) {
  if (condition) return;
  std::fprintf(stderr, "check failed: %.*s\ntext: [%.*s]\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(text.size()), text.data());
  std::abort();
}

std::string WithFullStop(std::string_view text, char separator) {
  std::string out(text);
  for (char& c : out) {
    if (c == separator) c = '.';
  }
  return out;
}

long double ReadCLocale(const std::string& text, bool& ok) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  char* end = nullptr;
  errno = 0;
  const long double value = strtold_l(text.c_str(), &end, c);
  ok = !text.empty() && end == text.c_str() + text.size();
  return value;
}

}  // namespace orvane::fuzz
