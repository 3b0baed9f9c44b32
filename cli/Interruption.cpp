#include "cli/Interruption.h"

#include <signal.h>

#include "report/StopSignal.h"

namespace orvane::cli {

namespace {

void NoteSignal(int signal) {
  report::AskToStop(signal);
}

}  // namespace

void CatchInterruptions() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  // Without SA_RESTART: a blocked open, read or write (a pipe nobody empties) ends with EINTR,
  // and the writers give up once a stop is asked for.
  action.sa_flags = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A hang-up ignored by the caller (nohup) stays ignored.
    struct sigaction before {};
    if (signal == SIGHUP && sigaction(SIGHUP, nullptr, &before) == 0 &&
        before.sa_handler == SIG_IGN) {
      continue;
    }
    sigaction(signal, &action, nullptr);
  }
  // A file-size limit (ulimit -f) is a full disk by another name: the write fails with EFBIG
  // and the earlier file is kept, instead of the signal ending the program mid-file.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

solver::PassObserver StopBetweenPasses() {
  return [](const solver::CalculationState&) {
    if (InterruptingSignal() != 0) throw StopRequested{};
  };
}

int InterruptingSignal() {
  return report::StopSignal();
}

}  // namespace orvane::cli
