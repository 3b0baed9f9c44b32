#include "report/StopSignal.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace orvane::report {

namespace {

std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

}  // namespace

void AskToStop(int signal) noexcept {
  int none = 0;
  stopSignal.compare_exchange_strong(none, signal);
}

int StopSignal() noexcept {
  return stopSignal.load();
}

int WriteAll(int descriptor, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    if (written > 0 && StopSignal() != 0) return EINTR;  // a signal cut the last write short
    const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR && StopSignal() == 0) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace orvane::report
