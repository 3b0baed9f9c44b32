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

// Runs one study at a time on a worker thread, so that the window stays responsive. Starting
// a study stops the one still running (before its next run) and begins once that has ended;
// Cancel stops it for good. Only the newest study's progress and result reach the window, and
// destruction stops and joins the worker.
class StudyRunner : public QObject {
  Q_OBJECT

 public:
  // Runs on the worker under the given control and returns what to do with its result, which
  // is then called on the runner's own thread.
  using Deliver = std::function<void()>;
  using Work = std::function<Deliver(const study::StudyControl&)>;

  explicit StudyRunner(QObject* parent = nullptr);
  ~StudyRunner() override;

  void Start(Work work);
  void Cancel();
  // A study asked for has neither delivered nor ended by Cancel yet.
  bool Busy() const { return worker_ != nullptr || pending_ != nullptr; }

 signals:
  void progress(std::size_t done);
  // The newest study ended without delivering: it was cancelled.
  void cancelled();

 private:
  void StartPending();
  void WorkerDone(std::uint64_t number, const Deliver& deliver);
  void ShowProgress(std::uint64_t number);
  bool Stopped(std::uint64_t number) const;

  std::atomic<std::uint64_t> newest_{0};
  std::atomic<std::uint64_t> cancelled_{0};
  std::unique_ptr<Work> pending_;
  std::uint64_t pendingNumber_ = 0;
  QThread* worker_ = nullptr;
  // Progress is told through at most one queued call at a time, however fast the runs end.
  std::atomic<std::size_t> done_{0};
  std::atomic<bool> progressQueued_{false};
};

}  // namespace orvane::explorer
