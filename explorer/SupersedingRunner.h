#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "explorer/ExplorerRun.h"
#include "run/RunSequence.h"

namespace orvane::explorer {

struct CaseRequest {
  run::WindowInputs inputs;
  char decimalSeparator = '.';
};

// Runs cases one at a time on a worker thread so the window never waits. A newer request
// supersedes an older one: the running case is told to stop at its next pass, requests that
// never started are dropped, and only the newest request's result is delivered. A case that
// ran goes on, on the same worker, to its grid-converged answers, delivered after the case
// itself and superseded alike.
class SupersedingRunner : public QObject {
  Q_OBJECT

 public:
  using Compute = std::function<CaseResult(const CaseRequest&, const std::function<bool()>&)>;
  using Converge =
      std::function<ConvergedCase(const CaseResult&, const std::function<bool()>& cancelled)>;

  explicit SupersedingRunner(QObject* parent = nullptr);
  // For tests: stand-ins for the run and for the converged answers (none when empty).
  SupersedingRunner(Compute compute, QObject* parent);
  SupersedingRunner(Compute compute, Converge converge, QObject* parent);
  ~SupersedingRunner() override;

  // Returns the request's number; numbers grow by one per request.
  std::uint64_t Submit(CaseRequest request);
  bool Busy() const { return worker_ != nullptr; }
  bool Converges() const { return static_cast<bool>(converge_); }

 signals:
  // The result of the newest request, on the thread the runner lives in.
  void finished(std::uint64_t request, const std::shared_ptr<const CaseResult>& result);
  // Then, for a case that ran, its grid-converged answers (done or failed).
  void converged(std::uint64_t request, const std::shared_ptr<const ConvergedCase>& result);

 private:
  void StartPending();
  void Work(std::uint64_t number, const CaseRequest& request);
  template <typename Result, typename Signal>
  void Deliver(std::uint64_t number, std::shared_ptr<const Result> result, Signal signal,
               bool last);
  void WorkerDone();

  Compute compute_;
  Converge converge_;
  std::atomic<std::uint64_t> newest_{0};
  std::unique_ptr<CaseRequest> pending_;
  std::uint64_t pendingNumber_ = 0;
  QThread* worker_ = nullptr;
};

}  // namespace orvane::explorer
