#include "app/ApplicationTitle.h"

namespace orvane::app {

namespace {

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string ApplicationTitle(std::string_view programPath) {
  const auto slash = programPath.find_last_of('/');
  std::string_view name =
      slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::string title;
  for (const char c : name) title += title.empty() ? UpperAscii(c) : LowerAscii(c);
  return title;
}

}  // namespace orvane::app
