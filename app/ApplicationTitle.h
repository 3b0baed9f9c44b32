#pragma once

#include <string>
#include <string_view>

namespace orvane::app {

// The title of the taskbar entry, the message boxes and the error boxes: the program file's
// name up to its first full stop, every letter but the first in lower case.
std::string ApplicationTitle(std::string_view programPath);

}  // namespace orvane::app
