#include "report/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orvane::report {

namespace {

constexpr std::size_t kGrowth = 64 * 1024;

NotRead SystemReason(int error) {
  return {std::string("cannot read: ") + std::strerror(error)};
}

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

std::string Bytes(std::size_t count) {
  return std::to_string(count) + " bytes";
}

}  // namespace

std::variant<std::string, NotRead> ReadRegularFile(const std::string& path, std::size_t limit,
                                                   bool followLinks) {
  if (path.find('\0') != std::string::npos) return SystemReason(ENOENT);
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  const int links = followLinks ? 0 : O_NOFOLLOW;
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | links));
  if (file.Get() < 0) return SystemReason(errno);
  struct stat st {};
  if (::fstat(file.Get(), &st) != 0) return SystemReason(errno);
  if (S_ISDIR(st.st_mode)) return SystemReason(EISDIR);
  if (!S_ISREG(st.st_mode)) {
    return NotRead{"cannot read: not a regular file (a pipe, device or socket)"};
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  const NotRead tooLarge{"far too large (" + Bytes(size) + ", at most " + Bytes(limit) + ")"};
  if (size > limit) return tooLarge;
  std::string bytes(size, '\0');
  std::size_t done = 0;
  // Reads one byte past the size it had, to find a file that grew meanwhile.
  for (;;) {
    if (done == bytes.size()) bytes.resize(std::min(done + kGrowth, limit + 1));
    const ssize_t n = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) return SystemReason(errno);  // EINTR too: a signal here asks the runner to stop
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
    if (done > limit) return tooLarge;
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace orvane::report
