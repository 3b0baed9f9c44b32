#include <QApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>
#include <mutex>

#include "charts/RunCharts.h"
#include "explorer/ExplorerModel.h"
#include "explorer/LiveCaseRunner.h"
#include "explorer/SummaryText.h"
#include "run/Notifier.h"
#include "study/GridConvergence.h"

namespace orvane::explorer {

namespace {

// Waits for the model's next result; the case runs on a worker thread.
bool NextResult(ExplorerModel& model) {
  QSignalSpy spy(&model, &ExplorerModel::resultChanged);
  return spy.wait(60000);
}

bool NextConverged(ExplorerModel& model) {
  QSignalSpy spy(&model, &ExplorerModel::convergedChanged);
  return spy.wait(60000);
}

std::string Row(const CaseResult& result, const std::string& label, char sep = '.',
                const ConvergedCase* converged = nullptr) {
  for (const SummaryRow& row : SummaryRows(result, sep, converged)) {
    if (row.label == label) return row.value;
  }
  return "(no " + label + ")";
}

std::vector<std::string> Rows(const CaseResult& result, const std::string& label,
                              const ConvergedCase* converged) {
  std::vector<std::string> values;
  for (const SummaryRow& row : SummaryRows(result, '.', converged)) {
    if (row.label == label) values.push_back(row.value);
  }
  return values;
}

// What `orvane-cli converge` finds for the same texts: its own input reading and study.
study::GridConvergence CliConvergence(const run::WindowInputs& inputs) {
  solver::CalculationState state;
  state.UnitMm = inputs.unit == solver::Unit::kMm;
  run::Notifier silent;
  run::ReadInputData(state, inputs.fields, '.', silent);
  return study::ConvergeOnGrids(state);
}

CaseRequest Tagged(const char* tag) {
  CaseRequest r;
  r.inputs.fields[0] = tag;
  return r;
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
    QCOMPARE(pressure.curves.back().y.front(), model.Shown()->results.Pmax);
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

  // The case is shown first, its grid-converged answers follow from the same worker, and they
  // are the command line's for the same inputs. Start-up figures: the converged Hp/H0 is
  // 0.666306 (the continuous model's quadrature agrees), the file's 0.665761 is 0.0818 % low.
  void ConvergedValuesFollowTheCase() {
    ExplorerModel model('.');
    std::vector<std::string> order;
    connect(&model, &ExplorerModel::resultChanged, [&] { order.push_back("case"); });
    connect(&model, &ExplorerModel::convergedChanged, [&] { order.push_back("converged"); });
    QVERIFY(NextConverged(model));
    QCOMPARE(order, (std::vector<std::string>{"case", "converged"}));
    const ConvergedCase* c = model.Converged();
    QVERIFY(c != nullptr && c->status == ConvergedCase::Status::kDone);
    QCOMPARE(Row(*model.Latest(), "Converged Hp/H0", '.', c), std::string("0.666306 (-0.0818 %)"));
    QCOMPARE(Row(*model.Latest(), "Converged Pmax", '.', c), std::string("33441.4 Pa (0.151 %)"));
    QCOMPARE(Row(*model.Latest(), "Grid error of Hp (estimate)", '.', c),
             std::string("(no Grid error of Hp (estimate))"));

    for (const char* gap : {"0.2", "0.001"}) {
      model.SetField(1, gap);
      QVERIFY(NextConverged(model));
      c = model.Converged();
      QVERIFY(c != nullptr && c->status == ConvergedCase::Status::kDone);
      const study::GridConvergence cli = CliConvergence(model.Inputs());
      QCOMPARE(c->grids.converged, cli.converged);
      QCOMPARE(c->grids.FileErrors(), cli.FileErrors());
      QCOMPARE(c->grids.file[1], model.Latest()->state.results.Hp);
    }
    // At 0.001 mm the converged error, not the estimate, decides the warning.
    const auto warnings = Rows(*model.Latest(), "Warning", c);
    QCOMPARE(warnings.size(), std::size_t{1});
    QVERIFY(warnings[0].find("-0.796 %") != std::string::npos);
  }

  // At a gap of 1e-12 mm the case runs, but the tight iteration of the finer grids cannot
  // settle: the panel says so and keeps the case and its grid-error estimate.
  void ConvergingThatFailsIsSaidInWords() {
    ExplorerModel model('.');
    QVERIFY(NextConverged(model));
    model.SetField(1, "1e-12");
    QVERIFY(NextConverged(model));
    QVERIFY(model.Latest()->ok);
    const ConvergedCase* c = model.Converged();
    QVERIFY(c != nullptr && c->status == ConvergedCase::Status::kFailed);
    const std::string row = Row(*model.Latest(), "Grid-converged values", '.', c);
    QVERIFY2(row.rfind("could not be found: the solve on a finer grid failed (The pressure "
                       "iteration did not bring the end pressure within the tolerance",
                       0) == 0,
             row.c_str());
    QCOMPARE(Row(*model.Latest(), "Thickness ratio Hp/H0", '.', c).substr(0, 7),
             std::string("0.49999"));
    QVERIFY(Row(*model.Latest(), "Grid error of Hp (estimate)", '.', c).find('%') !=
            std::string::npos);
  }

  // The panel while the answers are computed, when they could not be found, and for a failed
  // case (none are sought).
  void ConvergedRowsInEachState() {
    const CaseResult plain = RunCase(run::StartUpInputs(), '.');
    ConvergedCase c;
    QCOMPARE(Row(plain, "Grid-converged values", '.', &c),
             std::string("being computed on finer grids..."));
    QCOMPARE(Row(plain, "Grid error of Hp (estimate)", '.', &c), std::string("-0.0818 %"));
    c.status = ConvergedCase::Status::kFailed;
    c.failure = "Floating point overflow";
    QCOMPARE(Row(plain, "Grid-converged values", '.', &c),
             std::string("could not be found: the solve on a finer grid failed (Floating point "
                         "overflow)"));
    QCOMPARE(Row(plain, "Converged Hp", '.', &c), std::string("(no Converged Hp)"));
    // Values that still moved on the finest grid are shown marked, as converge marks them.
    c.status = ConvergedCase::Status::kDone;
    c.grids.settled = false;
    QCOMPARE(Row(plain, "Grid-converged values", '.', &c).substr(0, 14),
             std::string("not converged:"));
    QCOMPARE(Row(plain, "Grid error of Pmax (estimate)", '.', nullptr), std::string("0.151 %"));
    c.status = ConvergedCase::Status::kFailed;

    CaseResult failed;
    failed.error = "Invalid floating point operation";
    QCOMPARE(SummaryRows(failed, '.', &c).size(), std::size_t{1});
    // Told to stop, the study ends at its next pass.
    QCOMPARE(ConvergeCase(plain, [] { return true; }).status, ConvergedCase::Status::kCancelled);
  }

  // The coarse-grid warning speaks of the converged values on the panel, not of the command
  // line's converge command.
  void TheGridWarningSpeaksOfThePanel() {
    run::WindowInputs inputs = run::StartUpInputs();
    inputs.fields[1] = "0.001";
    const CaseResult plain = RunCase(inputs, '.');
    QVERIFY(plain.ok);
    ConvergedCase computing;
    const std::string early = Row(plain, "Warning", '.', &computing);
    QVERIFY2(early.starts_with("the grid is too coarse for the nip") &&
                 early.ends_with(" (grid-converged values follow)"),
             early.c_str());
    const ConvergedCase done = ConvergeCase(plain);
    QCOMPARE(done.status, ConvergedCase::Status::kDone);
    const std::string late = Row(plain, "Warning", '.', &done);
    QVERIFY2(late.ends_with(" (the grid-converged values above are not)"), late.c_str());
    QVERIFY(late.find("orvane-cli") == std::string::npos);
  }

  // A change while the converged answers of the case before are computed stops them: they are
  // never delivered, and the newer case's are.
  void ANewerRequestSupersedesConverging() {
    QSemaphore release;
    bool firstSawCancel = false;
    LiveCaseRunner runner(
        [](const CaseRequest& request, const std::function<bool()>&) {
          CaseResult result;
          result.ok = true;
          result.error = request.inputs.fields[0];
          return result;
        },
        [&](const CaseResult& plain, const std::function<bool()>& cancelled) {
          ConvergedCase c;
          c.status = ConvergedCase::Status::kDone;
          c.failure = plain.error;
          if (plain.error == "first") {
            release.acquire();
            firstSawCancel = cancelled();
            if (firstSawCancel) c.status = ConvergedCase::Status::kCancelled;
          }
          return c;
        },
        nullptr);
    QSignalSpy cases(&runner, &LiveCaseRunner::finished);
    QSignalSpy converged(&runner, &LiveCaseRunner::converged);
    runner.Submit(Tagged("first"));
    QVERIFY(cases.wait(60000));
    runner.Submit(Tagged("second"));
    release.release();
    QVERIFY(converged.wait(60000));
    QCOMPARE(converged.count(), 1);
    QCOMPARE(converged.at(0).at(0).value<std::uint64_t>(), std::uint64_t{2});
    QCOMPARE(converged.at(0).at(1).value<std::shared_ptr<const ConvergedCase>>()->failure,
             std::string("second"));
    QVERIFY(firstSawCancel);
    QCOMPARE(cases.count(), 2);
  }

  // Three requests while the first is running: the first is told to stop, the second never
  // starts, and only the third is delivered.
  void ANewerRequestSupersedesOlderOnes() {
    QSemaphore release;
    std::mutex lock;
    std::vector<std::string> started;
    bool firstSawCancel = false;
    LiveCaseRunner runner(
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
    QSignalSpy spy(&runner, &LiveCaseRunner::finished);
    QCOMPARE(runner.Submit(Tagged("first")), std::uint64_t{1});
    QCOMPARE(runner.Submit(Tagged("second")), std::uint64_t{2});
    QCOMPARE(runner.Submit(Tagged("third")), std::uint64_t{3});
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
