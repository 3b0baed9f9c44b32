#pragma once

#include <string>

// Character tests and case changes of plain ASCII, independent of the locale: numbers, file
// system types and program names are read the same whatever the user's settings.
namespace orvane::report {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string LowerAscii(std::string text) {
  for (char& c : text) c = LowerAscii(c);
  return text;
}

}  // namespace orvane::report
