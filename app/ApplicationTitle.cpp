/*
 * Cuts the directories and everything from the first full stop off a program path and recases the
 * rest, so "/opt/COATER.v2.exe" gives "Coater".
 */
#include "app/ApplicationTitle.h"

#include "report/Ascii.h"

namespace orvane::app {

std::string ApplicationTitle(std::string_view programPath) {
  const auto slash = programPath.find_last_of('/');
  std::string_view name =
      slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::string title;
  for (const char c : name) title += title.empty() ? report::UpperAscii(c) : report::LowerAscii(c);
  return title;
}

}  // namespace orvane::app
