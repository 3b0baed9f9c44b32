#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace orvane::report {

// Why a file was not read, without its name (the caller names it).
struct NotRead {
  std::string reason;
};

// The whole of a file that is read as text: a regular file of at most `limit` bytes. A pipe,
// device, socket or folder is refused without waiting for it or reading from it, and a larger
// file before any of it is read, so that a wrong name (a FIFO, /dev/zero, a huge file) can
// neither hold the program nor fill its memory.
// With `followLinks` false a symbolic link is refused too, as a file the program keeps for
// itself must be.
std::variant<std::string, NotRead> ReadRegularFile(const std::string& path, std::size_t limit,
                                                   bool followLinks = true);

}  // namespace orvane::report
