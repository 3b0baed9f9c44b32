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
};

// The live case on the newest-wins worker: a newer request stops the case before it at its
// next pass, and only the newest request's result is told. A case that ran goes on, on the
// same worker, to its grid-converged answers, told after the case itself and superseded alike.
class LiveCaseRunner : public NewestWinsRunner {
  Q_OBJECT

 public:
  using Compute = std::function<CaseResult(const CaseRequest&, const std::function<bool()>&)>;
  using Converge =
      std::function<ConvergedCase(const CaseResult&, const std::function<bool()>& cancelled)>;

  explicit LiveCaseRunner(QObject* parent = nullptr);
  // For tests: stand-ins for the run and for the converged answers (none when empty).
  LiveCaseRunner(Compute compute, QObject* parent);
  LiveCaseRunner(Compute compute, Converge converge, QObject* parent);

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
};

}  // namespace orvane::explorer
