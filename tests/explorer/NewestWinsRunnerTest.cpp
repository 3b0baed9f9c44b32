#include <QCoreApplication>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "explorer/NewestWinsRunner.h"

namespace orvane::explorer {

namespace {

using Job = NewestWinsRunner::Job;
using Deliver = NewestWinsRunner::Deliver;

// What stand-in work did, seen from the test's thread.
struct Record {
  std::mutex lock;
  std::vector<std::string> started;
  std::vector<std::string> delivered;

  void Started(const std::string& name) {
    const std::lock_guard<std::mutex> guard(lock);
    started.push_back(name);
  }
  std::vector<std::string> Started() {
    const std::lock_guard<std::mutex> guard(lock);
    return started;
  }
  Deliver DeliverOf(const std::string& name) {
    return [this, name] { delivered.push_back(name); };
  }
};

}  // namespace

// The mechanism on stand-in work; its uses (the live case, sweeps, target searches) are tested
// with their views and the model.
class NewestWinsRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  // Cancel asks the running work to stop and drops the newer one that never started: nothing is
  // delivered, the progress the stopped work told is not shown, and `cancelled` comes once.
  void CancelStopsTheRunningWorkAndDropsTheWaiting() {
    Record record;
    QSemaphore reached;
    QSemaphore go;
    std::atomic<bool> sawStop = false;
    NewestWinsRunner runner;
    QSignalSpy progress(&runner, &NewestWinsRunner::progress);
    QSignalSpy cancelled(&runner, &NewestWinsRunner::cancelled);
    const auto freed = qScopeGuard([&] { go.release(); });  // a failed check must not hang
    runner.Start([&](const Job& job) {
      record.Started("first");
      job.Done(5);
      reached.release();
      go.acquire();
      sawStop = job.Stopping();
      return record.DeliverOf("first");
    });
    reached.acquire();
    runner.Start([&](const Job&) {
      record.Started("second");
      return record.DeliverOf("second");
    });
    runner.Cancel();
    QVERIFY(runner.Busy());
    go.release();
    QVERIFY(cancelled.wait(60000));
    QVERIFY(sawStop);
    QCOMPARE(record.Started(), std::vector<std::string>{"first"});
    QVERIFY(record.delivered.empty());
    QCOMPARE(progress.count(), 0);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!runner.Busy());
  }

  // However often the work tells its progress while the window is busy, one call is queued,
  // and it shows the latest count; the early stage a work posts arrives before its last one.
  void ProgressIsCoalescedAndStagesArriveInOrder() {
    Record record;
    QSemaphore reached;
    QSemaphore go;
    NewestWinsRunner runner;
    QSignalSpy progress(&runner, &NewestWinsRunner::progress);
    QSignalSpy cancelled(&runner, &NewestWinsRunner::cancelled);
    bool ended = false;
    const auto freed = qScopeGuard([&] { go.release(); });  // a failed check must not hang
    runner.Start([&](const Job& job) {
      for (std::size_t done = 1; done <= 1000; ++done) job.Done(done);
      job.post(record.DeliverOf("early"));
      reached.release();
      go.acquire();
      return Deliver([&] {
        record.delivered.push_back("last");
        ended = true;
      });
    });
    reached.acquire();  // the runner's thread has handled nothing the work queued
    QCoreApplication::processEvents();
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).value<std::size_t>(), std::size_t{1000});
    QCOMPARE(record.delivered, std::vector<std::string>{"early"});
    go.release();
    QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
    QCOMPARE(record.delivered, (std::vector<std::string>{"early", "last"}));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(cancelled.count(), 0);
  }

  // A runner destroyed mid-work asks it to stop and returns only once the worker has ended.
  void DestructionStopsAndJoinsTheWorker() {
    QSemaphore reached;
    std::atomic<bool> workEnded = false;
    auto runner = std::make_unique<NewestWinsRunner>();
    bool delivered = false;
    runner->Start([&](const Job& job) {
      reached.release();
      while (!job.Stopping()) QThread::yieldCurrentThread();
      workEnded = true;
      return Deliver([&] { delivered = true; });
    });
    reached.acquire();
    runner.reset();
    QVERIFY(workEnded);
    QCoreApplication::processEvents();
    QVERIFY(!delivered);
  }
};

}  // namespace orvane::explorer

QTEST_GUILESS_MAIN(orvane::explorer::NewestWinsRunnerTest)
#include "NewestWinsRunnerTest.moc"
