#include "explorer/LiveCaseRunner.h"

#include <QThread>

#include "explorer/WindowCharts.h"

namespace orvane::explorer {

namespace {

// Long enough to outlast the steps of a slider drag and the keys of a number being typed.
constexpr int kConvergeRestMs = 400;
constexpr int kRestCheckMs = 10;

// False when the work was superseded while it waited.
bool Rested(const NewestWinsRunner::Job& job, int restMs) {
  for (int waited = 0; waited < restMs; waited += kRestCheckMs) {
    if (job.Stopping()) return false;
    QThread::msleep(kRestCheckMs);
  }
  return !job.Stopping();
}

bool WasCancelled(const CaseResult& result) {
  return result.cancelled;
}

bool WasCancelled(const ConvergedCase& result) {
  return result.status == ConvergedCase::Status::kCancelled;
}

// Made on the worker, told on the runner's thread; a result cut short is never told.
template <typename Result, typename Signal>
NewestWinsRunner::Deliver Tell(LiveCaseRunner* runner, Signal signal, std::uint64_t number,
                               std::shared_ptr<const Result> result) {
  if (WasCancelled(*result)) return {};
  return [runner, signal, number, result] { emit(runner->*signal)(number, result); };
}

}  // namespace

LiveCaseRunner::LiveCaseRunner(QObject* parent)
    : LiveCaseRunner(
          [](const CaseRequest& r, const std::function<bool()>& cancelled) {
            CaseResult result = RunCase(r.inputs, r.decimalSeparator, cancelled, r.model);
            if (result.ok && r.profilePlace >= 0) {
              result.panels = WindowRunPanels(result.state, r.profilePlace, r.decimalSeparator);
              result.profilePlace = r.profilePlace;
            }
            return result;
          },
          [](const CaseResult& plain, const std::function<bool()>& cancelled) {
            return ConvergeCase(plain, cancelled);
          },
          parent, kConvergeRestMs) {}

LiveCaseRunner::LiveCaseRunner(Compute compute, QObject* parent)
    : LiveCaseRunner(std::move(compute), nullptr, parent) {}

LiveCaseRunner::LiveCaseRunner(Compute compute, Converge converge, QObject* parent, int restMs)
    : NewestWinsRunner(parent),
      compute_(std::move(compute)),
      converge_(std::move(converge)),
      restMs_(restMs) {
  qRegisterMetaType<std::uint64_t>("std::uint64_t");
  qRegisterMetaType<std::shared_ptr<const CaseResult>>("std::shared_ptr<const CaseResult>");
  qRegisterMetaType<std::shared_ptr<const ConvergedCase>>("std::shared_ptr<const ConvergedCase>");
}

// The work holds its own copies of the stages: the runner's base joins the worker only after
// this class's members are gone. The case is told first, so that it is shown while its
// converged answers are found.
std::uint64_t LiveCaseRunner::Submit(CaseRequest request) {
  return Start([this, compute = compute_, converge = converge_, rest = restMs_,
                request = std::move(request)](const Job& job) -> Deliver {
    const auto result = std::make_shared<const CaseResult>(compute(request, job.stop));
    Deliver shown = Tell(this, &LiveCaseRunner::finished, job.number, result);
    if (!converge || !result->ok || job.Stopping()) return shown;
    job.post(std::move(shown));
    if (rest > 0 && !Rested(job, rest)) return {};
    return Tell(this, &LiveCaseRunner::converged, job.number,
                std::make_shared<const ConvergedCase>(converge(*result, job.stop)));
  });
}

}  // namespace orvane::explorer
