#include <QApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>
#include <mutex>

#include "charts/RunCharts.h"
#include "explorer/ExplorerModel.h"
#include "explorer/SummaryText.h"
#include "explorer/SupersedingRunner.h"

namespace orvane::explorer {

namespace {

// Waits for the model's next result; the case runs on a worker thread.
bool NextResult(ExplorerModel& model) {
  QSignalSpy spy(&model, &ExplorerModel::resultChanged);
  return spy.wait(60000);
}

std::string Row(const CaseResult& result, const std::string& label, char sep = '.') {
  for (const auto& [name, value] : SummaryRows(result, sep)) {
    if (name == label) return value;
  }
  return "(no " + label + ")";
}

}  // namespace

class ExplorerModelTest : public QObject {
  Q_OBJECT

 private slots:
  // The start-up case, then a change of the gap: summary and charts follow the new case.
  void AnInputChangeReachesTheSummaryAndTheCharts() {
    ExplorerModel model('.');
    QVERIFY(NextResult(model));
    QVERIFY(model.Latest()->ok);
    QCOMPARE(Row(*model.Latest(), "Thickness ratio Hp/H0"), std::string("0.665761"));
    QCOMPARE(Row(*model.Latest(), "Coating thickness Hp"), std::string("0.0665761 mm"));
    QCOMPARE(Row(*model.Latest(), "Maximum pressure Pmax"), std::string("33492 Pa"));

    model.SetField(1, "0.2");
    QVERIFY(NextResult(model));
    QVERIFY(model.Latest()->ok);
    QCOMPARE(model.Shown()->H0, 0.02);
    QVERIFY(Row(*model.Latest(), "Coating thickness Hp") != "0.0665761 mm");
    const charts::Panel gap = charts::GapPanel(*model.Shown());
    QCOMPARE(gap.curves.back().name, std::string("nip: H0 = 0.2 mm"));
    QCOMPARE(gap.curves.front().y.back(), 0.2);
    const charts::Panel pressure = charts::PressurePanel(*model.Shown());
    QCOMPARE(pressure.curves.back().y.front(), model.Shown()->Pmax);
  }

  // A failed case shows its error and cause; the charts keep the last good case.
  void AFailedCaseIsShownWithItsCause() {
    ExplorerModel model('.');
    QVERIFY(NextResult(model));
    model.SetField(4, "0");
    QVERIFY(NextResult(model));
    QVERIFY(!model.Latest()->ok);
    QCOMPARE(Row(*model.Latest(), "Run failed"), std::string("Invalid floating point operation"));
    QVERIFY(Row(*model.Latest(), "Cause").find("speed") != std::string::npos);
    QVERIFY(model.Shown() != nullptr);
    QCOMPARE(model.Shown()->U, 0.4);

    model.SetField(4, "4.");
    QVERIFY(NextResult(model));
    QVERIFY(model.Latest()->ok);
    model.SetField(4, "4,0");  // not a number with a full stop as decimal symbol
    QVERIFY(NextResult(model));
    QCOMPARE(Row(*model.Latest(), "Run failed"),
             std::string("Input data is not proper, try again!"));
  }

  // The unit switch converts the texts as the calculator's does; the case is the same.
  void UnitSwitchAndDecimalComma() {
    ExplorerModel model(',');
    QCOMPARE(model.Inputs().fields[0], std::string("40,0"));
    QVERIFY(NextResult(model));
    QVERIFY(!model.SetUnitMm(false).has_value());
    QCOMPARE(model.Inputs().fields[0], std::string("4"));
    QCOMPARE(model.Inputs().fields[1], std::string("0,01"));
    QCOMPARE(model.Inputs().fields[5], std::string("50,0"));
    QVERIFY(NextResult(model));
    QCOMPARE(Row(*model.Latest(), "Coating thickness Hp", ','), std::string("0,00665761 cm"));
  }

  // Three requests while the first is running: the first is told to stop, the second never
  // starts, and only the third is delivered.
  void ANewerRequestSupersedesOlderOnes() {
    QSemaphore release;
    std::mutex lock;
    std::vector<std::string> started;
    bool firstSawCancel = false;
    SupersedingRunner runner(
        [&](const CaseRequest& request, const std::function<bool()>& cancelled) {
          {
            const std::lock_guard<std::mutex> guard(lock);
            started.push_back(request.inputs.fields[0]);
          }
          CaseResult result;
          if (request.inputs.fields[0] == "first") {
            release.acquire();
            firstSawCancel = cancelled();
            result.cancelled = firstSawCancel;
          }
          result.ok = true;
          result.error = request.inputs.fields[0];
          return result;
        },
        nullptr);
    QSignalSpy spy(&runner, &SupersedingRunner::finished);
    const auto request = [](const char* text) {
      CaseRequest r;
      r.inputs.fields[0] = text;
      return r;
    };
    QCOMPARE(runner.Submit(request("first")), std::uint64_t{1});
    QCOMPARE(runner.Submit(request("second")), std::uint64_t{2});
    QCOMPARE(runner.Submit(request("third")), std::uint64_t{3});
    release.release();
    QVERIFY(spy.wait(60000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<std::uint64_t>(), std::uint64_t{3});
    QCOMPARE(spy.at(0).at(1).value<std::shared_ptr<const CaseResult>>()->error,
             std::string("third"));
    QVERIFY(firstSawCancel);
    QCOMPARE(started, (std::vector<std::string>{"first", "third"}));
    QVERIFY(!runner.Busy());
  }
};

}  // namespace orvane::explorer

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::explorer::ExplorerModelTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ExplorerModelTest.moc"
