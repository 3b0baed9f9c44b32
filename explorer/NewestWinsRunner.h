#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "study/StudyControl.h"

namespace orvane::explorer {

// Runs work one piece at a time on a worker thread, so that the window never waits. The newest
// work wins: starting work asks the piece still running to stop at its next check and drops
// any that never started; only the newest piece's results and progress reach the runner's own
// thread. Cancel stops the newest piece for good; destruction stops and joins the worker.
class NewestWinsRunner : public QObject {
  Q_OBJECT

 public:
  // What to do with a result, called on the runner's thread only while its work is the newest.
  using Deliver = std::function<void()>;

  // What a piece of work is given on the worker: the control a study runs under, whose `stop`
  // says the work was superseded or cancelled and whose `progress` is told on to the window.
  struct Job : study::StudyControl {
    std::uint64_t number = 0;  // as Start returned it
    // Hands an early stage's result on, ahead of the last one (a case before its follow-up).
    std::function<void(Deliver)> post;
  };
  // Runs on the worker and returns what to do with its last result; nothing when it has none
  // to show, which counts as cancelled.
  using Work = std::function<Deliver(const Job&)>;

  explicit NewestWinsRunner(QObject* parent = nullptr);
  ~NewestWinsRunner() override;

  // Returns the work's number; numbers grow by one per call.
  std::uint64_t Start(Work work);
  void Cancel();
  // Work asked for has neither delivered its last result nor ended by Cancel yet.
  bool Busy() const { return worker_ != nullptr || pending_ != nullptr; }

 signals:
  void progress(std::size_t done);
  // The newest work ended without delivering: cancelled, or told to stop and showing nothing.
  void cancelled();

 private:
  void StartPending();
  void Post(std::uint64_t number, Deliver deliver, bool last);
  void WorkerDone(std::uint64_t number, const Deliver& deliver);
  void Progress(std::uint64_t number, std::size_t done);
  void ShowProgress(std::uint64_t number);
  bool Stopped(std::uint64_t number) const;

  std::atomic<std::uint64_t> newest_{0};
  std::atomic<std::uint64_t> cancelled_{0};
  std::unique_ptr<Work> pending_;
  std::uint64_t pendingNumber_ = 0;
  QThread* worker_ = nullptr;
  // Progress is told through at most one queued call at a time, however fast the work moves.
  std::atomic<std::size_t> done_{0};
  std::atomic<bool> progressQueued_{false};
};

}  // namespace orvane::explorer
