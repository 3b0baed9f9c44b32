#pragma once

#include <string_view>

// A stop asked for from outside the program's own flow: a signal whose handler records it.
// Kept at the bottom of the input/output layers, so that a blocked write gives up when it is
// set, whichever layer writes.
namespace orvane::report {

// Records the first signal that asks to stop; safe to call from a signal handler.
void AskToStop(int signal) noexcept;

// The signal that asked to stop, or 0.
int StopSignal() noexcept;

// Writes all of `bytes` to `descriptor`: 0, or the errno of the failure (ENOSPC for a write
// that takes nothing). Once a stop is asked for, a write that a signal cut short ends with
// EINTR rather than starting again, so that a pipe nobody empties cannot hold the program;
// other interrupted writes start again.
int WriteAll(int descriptor, std::string_view bytes);

}  // namespace orvane::report
