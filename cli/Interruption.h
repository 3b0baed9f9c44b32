#pragma once

namespace orvane::cli {

// Ctrl-C and SIGTERM ask the runner to stop rather than kill it at once, so that it can remove
// its temporary files and folders on the normal way out: the signal only sets a flag, which
// the studies read between cases.
void CatchInterruptions();

// The signal that asked to stop, or 0.
int InterruptingSignal();

// The exit status for a run stopped by that signal (130 for SIGINT, 143 for SIGTERM).
inline int InterruptedStatus() {
  return 128 + InterruptingSignal();
}

}  // namespace orvane::cli
