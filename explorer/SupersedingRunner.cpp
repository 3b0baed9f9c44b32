#include "explorer/SupersedingRunner.h"

#include <QMetaObject>

namespace orvane::explorer {

SupersedingRunner::SupersedingRunner(QObject* parent)
    : SupersedingRunner(
          [](const CaseRequest& r, const std::function<bool()>& cancelled) {
            return RunCase(r.inputs, r.decimalSeparator, cancelled);
          },
          parent) {}

SupersedingRunner::SupersedingRunner(Compute compute, QObject* parent)
    : QObject(parent), compute_(std::move(compute)) {
  qRegisterMetaType<std::uint64_t>("std::uint64_t");
  qRegisterMetaType<std::shared_ptr<const CaseResult>>("std::shared_ptr<const CaseResult>");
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
  worker_ = QThread::create([this, number, request = std::move(request)] {
    const auto superseded = [this, number] { return newest_.load() != number; };
    auto result = std::make_shared<const CaseResult>(compute_(*request, superseded));
    QMetaObject::invokeMethod(
        this, [this, number, result] { WorkerDone(number, result); }, Qt::QueuedConnection);
  });
  worker_->start();
}

void SupersedingRunner::WorkerDone(std::uint64_t number, std::shared_ptr<const CaseResult> result) {
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  if (number == newest_.load() && !result->cancelled) emit finished(number, result);
  StartPending();
}

}  // namespace orvane::explorer
