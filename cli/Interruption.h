#pragma once

#include "solver/SolvePressure.h"

namespace orvane::cli {

// Ctrl-C, SIGTERM and a hang-up (SIGHUP: the terminal or ssh session closed) ask the runner to stop
// rather than kill it at once, so that it can remove its temporary files and folders on the normal
// way out: the signal only sets a flag, which the studies read between cases.
void CatchInterruptions();

// The signal that asked to stop, or 0.
int InterruptingSignal();

// The exit status for a run stopped by that signal (130 for SIGINT, 143 for SIGTERM, 129 for
// SIGHUP).
inline int InterruptedStatus() {
  return 128 + InterruptingSignal();
}

// Thrown between two passes of a long calculation once a signal asked to stop.
struct StopRequested {};

// A pass observer that ends the calculation (throwing StopRequested) once a signal asked to
// stop, so that a single wide run or a convergence study stops within one pass.
solver::PassObserver StopBetweenPasses();

}  // namespace orvane::cli
