#include "cli/Interruption.h"

#include <signal.h>

#include <atomic>

namespace orvane::cli {

namespace {

std::atomic<int> stopSignal{0};

void NoteSignal(int signal) {
  int none = 0;
  stopSignal.compare_exchange_strong(none, signal);
}

}  // namespace

void CatchInterruptions() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int InterruptingSignal() {
  return stopSignal.load();
}

}  // namespace orvane::cli
