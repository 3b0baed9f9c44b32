#include "explorer/NewestWinsRunner.h"

#include <QMetaObject>

namespace orvane::explorer {

NewestWinsRunner::NewestWinsRunner(QObject* parent) : QObject(parent) {
  qRegisterMetaType<std::size_t>("std::size_t");
}

NewestWinsRunner::~NewestWinsRunner() {
  pending_.reset();
  ++newest_;  // tells the running work to stop
  if (worker_ != nullptr) {
    worker_->wait();
    delete worker_;
  }
}

std::uint64_t NewestWinsRunner::Start(Work work) {
  const std::uint64_t number = ++newest_;
  pending_ = std::make_unique<Work>(std::move(work));
  pendingNumber_ = number;
  if (worker_ == nullptr) StartPending();
  return number;
}

void NewestWinsRunner::Cancel() {
  if (!Busy()) return;
  pending_.reset();
  cancelled_ = newest_.load();
}

bool NewestWinsRunner::Stopped(std::uint64_t number) const {
  return newest_.load() != number || cancelled_.load() == number;
}

void NewestWinsRunner::StartPending() {
  const std::uint64_t number = pendingNumber_;
  auto work = std::move(pending_);
  done_ = 0;
  worker_ = QThread::create([this, number, work = std::move(work)] {
    const Job job{{[this, number] { return Stopped(number); },
                   [this, number](std::size_t done) { Progress(number, done); }},
                  number,
                  [this, number](Deliver deliver) { Post(number, std::move(deliver), false); }};
    Post(number, (*work)(job), true);
  });
  worker_->start();
}

// From the worker: results reach the runner's thread in the order the work handed them on.
void NewestWinsRunner::Post(std::uint64_t number, Deliver deliver, bool last) {
  QMetaObject::invokeMethod(
      this,
      [this, number, deliver = std::move(deliver), last] {
        if (last) {
          WorkerDone(number, deliver);
        } else if (!Stopped(number) && deliver) {
          deliver();
        }
      },
      Qt::QueuedConnection);
}

void NewestWinsRunner::WorkerDone(std::uint64_t number, const Deliver& deliver) {
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  if (pending_) {
    StartPending();  // newer work waited for this one to stop
  } else if (!Stopped(number) && deliver) {
    deliver();
  } else {
    emit cancelled();
  }
}

void NewestWinsRunner::Progress(std::uint64_t number, std::size_t done) {
  done_ = done;
  if (progressQueued_.exchange(true)) return;
  QMetaObject::invokeMethod(
      this, [this, number] { ShowProgress(number); }, Qt::QueuedConnection);
}

void NewestWinsRunner::ShowProgress(std::uint64_t number) {
  progressQueued_ = false;
  if (!Stopped(number)) emit progress(done_.load());
}

}  // namespace orvane::explorer
