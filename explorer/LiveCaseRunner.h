#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "explorer/ExplorerRun.h"
#include "explorer/NewestWinsRunner.h"
#include "run/RunSequence.h"

namespace orvane::explorer {

struct CaseRequest {
  run::WindowInputs inputs;
  char decimalSeparator = '.';
  solver::ModelOptions model = {};  // off: the legacy model
  // Where the window draws the profiles across the gap (0 the meniscus, 1 the nip); the
  // case's charts are built with it on the worker. Negative: none are built.
  double profilePlace = -1.0;
};

// The live case on the newest-wins worker: a newer request stops the case before it at its
// next pass, and only the newest request's result is told. A case that ran goes on, on the
// same worker, to its grid-converged answers, told after the case itself and superseded alike.
// Those take several solves: they are found only once no newer request has come for `rest`
// milliseconds, so that a slider drag or typing pays for its cases alone.
class LiveCaseRunner : public NewestWinsRunner {
  Q_OBJECT

 public:
  using Compute = std::function<CaseResult(const CaseRequest&, const std::function<bool()>&)>;
  using Converge =
      std::function<ConvergedCase(const CaseResult&, const std::function<bool()>& cancelled)>;

  explicit LiveCaseRunner(QObject* parent = nullptr);
  // For tests: stand-ins for the run and for the converged answers (none when empty).
  LiveCaseRunner(Compute compute, QObject* parent);
  LiveCaseRunner(Compute compute, Converge converge, QObject* parent, int restMs = 0);

  // Returns the request's number; numbers grow by one per request.
  std::uint64_t Submit(CaseRequest request);
  bool Converges() const { return static_cast<bool>(converge_); }

 signals:
  // The result of the newest request, on the thread the runner lives in.
  void finished(std::uint64_t request, const std::shared_ptr<const CaseResult>& result);
  // Then, for a case that ran, its grid-converged answers (done or failed).
  void converged(std::uint64_t request, const std::shared_ptr<const ConvergedCase>& result);

 private:
  Compute compute_;
  Converge converge_;
  int restMs_ = 0;
};

}  // namespace orvane::explorer
