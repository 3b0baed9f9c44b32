#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/RunSequence.h"
#include "explorer/ExplorerRun.h"

namespace orvane::explorer {

struct CaseRequest {
  app::WindowInputs inputs;
  char decimalSeparator = '.';
};

// Runs cases one at a time on a worker thread so the window never waits. A newer request
// supersedes an older one: the running case is told to stop at its next pass, requests that
// never started are dropped, and only the newest request's result is delivered.
class SupersedingRunner : public QObject {
  Q_OBJECT

 public:
  using Compute = std::function<CaseResult(const CaseRequest&, const std::function<bool()>&)>;

  explicit SupersedingRunner(QObject* parent = nullptr);
  // For tests: a stand-in for the run.
  SupersedingRunner(Compute compute, QObject* parent);
  ~SupersedingRunner() override;

  // Returns the request's number; numbers grow by one per request.
  std::uint64_t Submit(CaseRequest request);
  bool Busy() const { return worker_ != nullptr; }

 signals:
  // The result of the newest request, on the thread the runner lives in.
  void finished(std::uint64_t request, const std::shared_ptr<const CaseResult>& result);

 private:
  void StartPending();
  void WorkerDone(std::uint64_t request, std::shared_ptr<const CaseResult> result);

  Compute compute_;
  std::atomic<std::uint64_t> newest_{0};
  std::unique_ptr<CaseRequest> pending_;
  std::uint64_t pendingNumber_ = 0;
  QThread* worker_ = nullptr;
};

}  // namespace orvane::explorer
