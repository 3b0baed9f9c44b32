#include "explorer/SupersedingRunner.h"

#include <QMetaObject>

namespace orvane::explorer {

namespace {

bool WasCancelled(const CaseResult& result) {
  return result.cancelled;
}

bool WasCancelled(const ConvergedCase& result) {
  return result.status == ConvergedCase::Status::kCancelled;
}

}  // namespace

SupersedingRunner::SupersedingRunner(QObject* parent)
    : SupersedingRunner(
          [](const CaseRequest& r, const std::function<bool()>& cancelled) {
            return RunCase(r.inputs, r.decimalSeparator, cancelled);
          },
          [](const CaseResult& plain, const std::function<bool()>& cancelled) {
            return ConvergeCase(plain, cancelled);
          },
          parent) {}

SupersedingRunner::SupersedingRunner(Compute compute, QObject* parent)
    : SupersedingRunner(std::move(compute), nullptr, parent) {}

SupersedingRunner::SupersedingRunner(Compute compute, Converge converge, QObject* parent)
    : QObject(parent), compute_(std::move(compute)), converge_(std::move(converge)) {
  qRegisterMetaType<std::uint64_t>("std::uint64_t");
  qRegisterMetaType<std::shared_ptr<const CaseResult>>("std::shared_ptr<const CaseResult>");
  qRegisterMetaType<std::shared_ptr<const ConvergedCase>>("std::shared_ptr<const ConvergedCase>");
}

SupersedingRunner::~SupersedingRunner() {
  pending_.reset();
  ++newest_;  // tells a running case to stop
  if (worker_ != nullptr) {
    worker_->wait();
    delete worker_;
  }
}

std::uint64_t SupersedingRunner::Submit(CaseRequest request) {
  const std::uint64_t number = ++newest_;
  pending_ = std::make_unique<CaseRequest>(std::move(request));
  pendingNumber_ = number;
  if (worker_ == nullptr) StartPending();
  return number;
}

void SupersedingRunner::StartPending() {
  if (!pending_) return;
  const std::uint64_t number = pendingNumber_;
  auto request = std::move(pending_);
  worker_ =
      QThread::create([this, number, request = std::move(request)] { Work(number, *request); });
  worker_->start();
}

// On the worker: the case first, so that it is shown while its converged answers are found.
void SupersedingRunner::Work(std::uint64_t number, const CaseRequest& request) {
  const auto superseded = [this, number] { return newest_.load() != number; };
  const auto result = std::make_shared<const CaseResult>(compute_(request, superseded));
  const bool converging = converge_ && result->ok && !superseded();
  Deliver(number, result, &SupersedingRunner::finished, !converging);
  if (!converging) return;
  Deliver(number, std::make_shared<const ConvergedCase>(converge_(*result, superseded)),
          &SupersedingRunner::converged, true);
}

// Delivers on the runner's thread; the last result of a request ends its worker first.
template <typename Result, typename Signal>
void SupersedingRunner::Deliver(std::uint64_t number, std::shared_ptr<const Result> result,
                                Signal signal, bool last) {
  QMetaObject::invokeMethod(
      this,
      [this, number, result, signal, last] {
        if (last) WorkerDone();
        if (number == newest_.load() && !WasCancelled(*result)) emit(this->*signal)(number, result);
        if (last) StartPending();
      },
      Qt::QueuedConnection);
}

void SupersedingRunner::WorkerDone() {
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
}

}  // namespace orvane::explorer
