#include "explorer/StudyRunner.h"

#include <QMetaObject>

namespace orvane::explorer {

StudyRunner::StudyRunner(QObject* parent) : QObject(parent) {
  qRegisterMetaType<std::size_t>("std::size_t");
}

StudyRunner::~StudyRunner() {
  pending_.reset();
  ++newest_;  // tells a running study to stop
  if (worker_ != nullptr) {
    worker_->wait();
    delete worker_;
  }
}

void StudyRunner::Start(Work work) {
  pending_ = std::make_unique<Work>(std::move(work));
  pendingNumber_ = ++newest_;
  if (worker_ == nullptr) StartPending();
}

void StudyRunner::Cancel() {
  if (!Busy()) return;
  pending_.reset();
  cancelled_ = newest_.load();
}

bool StudyRunner::Stopped(std::uint64_t number) const {
  return newest_.load() != number || cancelled_.load() == number;
}

void StudyRunner::StartPending() {
  const std::uint64_t number = pendingNumber_;
  auto work = std::move(pending_);
  done_ = 0;
  worker_ = QThread::create([this, number, work = std::move(work)] {
    const study::StudyControl control{[this, number] { return Stopped(number); },
                                      [this, number](std::size_t done) {
                                        done_ = done;
                                        if (progressQueued_.exchange(true)) return;
                                        QMetaObject::invokeMethod(
                                            this, [this, number] { ShowProgress(number); },
                                            Qt::QueuedConnection);
                                      }};
    Deliver deliver = (*work)(control);
    QMetaObject::invokeMethod(
        this, [this, number, deliver = std::move(deliver)] { WorkerDone(number, deliver); },
        Qt::QueuedConnection);
  });
  worker_->start();
}

void StudyRunner::ShowProgress(std::uint64_t number) {
  progressQueued_ = false;
  if (!Stopped(number)) emit progress(done_.load());
}

void StudyRunner::WorkerDone(std::uint64_t number, const Deliver& deliver) {
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  if (pending_) {
    StartPending();  // a newer study waited for this one to stop
  } else if (!Stopped(number) && deliver) {
    deliver();
  } else {
    emit cancelled();
  }
}

}  // namespace orvane::explorer
