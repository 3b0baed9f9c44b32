#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "charts/RunCharts.h"
#include "charts/Streamlines.h"
#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/ModelInputs.h"
#include "explorer/SummaryText.h"
#include "explorer/SweepView.h"
#include "explorer/TargetRequest.h"
#include "explorer/TargetView.h"
#include "run/RunCase.h"
#include "tests/explorer/StudyTestSupport.h"
#include "tests/explorer/WindowTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::explorer {

namespace {

bool NextResult(ExplorerModel& model) {
  QSignalSpy spy(&model, &ExplorerModel::resultChanged);
  return spy.wait(60000);
}

// The group switched on or off as a click on its title does.
void SwitchGroup(ExplorerWindow& window, bool on) {
  auto* group = window.findChild<QGroupBox*>("ModelGroup");
  group->setChecked(on);
  emit group->clicked(on);
}

// Each option's box set to `chosen`, each field typed anew, then Enter in the last field.
void TypeModel(ExplorerWindow& window, const std::array<bool, kModelChoiceCount>& chosen,
               const std::array<const char*, kModelFieldCount>& texts) {
  for (std::size_t c = 0; c < kModelChoiceCount; ++c) {
    auto* box = window.findChild<QCheckBox*>(kModelChoices[c].name);
    if (box->isChecked() != chosen[c]) QTest::mouseClick(box, Qt::LeftButton);
  }
  QLineEdit* field = nullptr;
  for (std::size_t i = 0; i < kModelFieldCount; ++i) {
    field = window.findChild<QLineEdit*>(kModelFields[i].name);
    if (!field->isEnabled()) continue;
    field->clear();
    QTest::keyClicks(field, texts[i]);
  }
  QTest::keyClick(field, Qt::Key_Return);
}

std::string Row(const CaseResult& result, const std::string& label) {
  for (const SummaryRow& row : SummaryRows(result, '.')) {
    if (row.label == label) return row.value;
  }
  return "(no " + label + ")";
}

solver::ModelOptions AllThree() {
  solver::ModelOptions o;
  o.flowIndex = 0.5;
  o.surfaceTension = 30.0;
  o.coverModulus = 5.0;
  o.coverThickness = 1.0;  // cm: 10 mm typed
  return o;
}

void CompareRuns(const solver::CalculationState& shown, const solver::CalculationState& run) {
  QCOMPARE(shown.N, run.N);
  QCOMPARE(shown.results.Q, run.results.Q);
  QCOMPARE(shown.results.Pmax, run.results.Pmax);
  QCOMPARE(shown.results.XPmax, run.results.XPmax);
  QVERIFY(shown.ModelOut == run.ModelOut);
  QVERIFY(shown.H == run.H);
  for (std::int32_t i = 0; i <= run.N; ++i) QCOMPARE(shown.P[i], run.P[i]);
}

}  // namespace

class ModelGroupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(test::OwnSettings(settings_)); }
  void cleanup() { QSettings().clear(); }

  // Off, as at start-up, the window runs the legacy model: the numbers, summary and charts of
  // a plain run; switched on and off again it comes back to them.
  void OffIsTheLegacyModel() {
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    QVERIFY(!window.findChild<QGroupBox*>("ModelGroup")->isChecked());
    QVERIFY(!model.Options().Active());
    const run::CaseRun legacy = run::RunCase({run::StartUpInputs('.')});
    CompareRuns(model.Latest()->state, legacy.state);
    QCOMPARE(Row(*model.Latest(), "Meniscus pressure p_men"), "(no Meniscus pressure p_men)");
    QCOMPARE(charts::GapPanel(*model.Shown()).curves.size(), std::size_t{2});

    SwitchGroup(window, true);
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model == AllThree(), 60000);
    SwitchGroup(window, false);
    QTRY_VERIFY_WITH_TIMEOUT(!model.Latest()->state.Model.Active(), 60000);
    CompareRuns(model.Latest()->state, legacy.state);
    QVERIFY(model.Latest()->deviation.has_value());
  }

  // What the window runs is what a front-end's run with the same options gives, in either
  // unit; its summary adds the options' answers.
  void OptionsRunAsEveryFrontEndRunsThem_data() {
    QTest::addColumn<bool>("mm");
    QTest::addColumn<int>("chosen");  // bits: liquid, meniscus, cover
    QTest::addColumn<QString>("rows");
    QTest::newRow("liquid") << true << 1 << "Meniscus pressure p_men|Meniscus gap H(0)";
    QTest::newRow("meniscus") << true << 2 << "Capillary number Ca";
    QTest::newRow("cover") << true << 4 << "Largest cover deflection";
    QTest::newRow("all, cm") << false << 7 << "Capillary number Ca|Largest cover deflection";
  }
  void OptionsRunAsEveryFrontEndRunsThem() {
    QFETCH(bool, mm);
    QFETCH(int, chosen);
    QFETCH(QString, rows);
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    if (!mm) QVERIFY(!model.SetUnitMm(false).has_value());
    SwitchGroup(window, true);
    const std::array<bool, 3> boxes = {(chosen & 1) != 0, (chosen & 2) != 0, (chosen & 4) != 0};
    TypeModel(window, boxes, {"0.4", "60", "2", mm ? "5" : "0.5"});
    solver::ModelOptions expected;
    if (boxes[0]) expected.flowIndex = 0.4;
    if (boxes[1]) expected.surfaceTension = 60.0;
    if (boxes[2]) {
      expected.coverModulus = 2.0;
      expected.coverThickness = 0.5;
    }
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest() != nullptr && model.Latest()->state.Model == expected,
                             60000);
    QVERIFY(model.Latest()->ok);
    const run::CaseRun run = run::RunCase({model.Inputs(), '.', expected});
    CompareRuns(model.Latest()->state, run.state);
    for (const QString& label : rows.split('|')) {
      QVERIFY2(Row(*model.Latest(), label.toStdString()).find("(no") == std::string::npos,
               qPrintable(label));
    }
    QVERIFY(!model.Latest()->deviation.has_value());
    QVERIFY(Row(*model.Latest(), "Grid error of Hp (estimate)").ends_with(" %"));
  }

  // The cover's gap is drawn beside the rigid roll's, and differs from it by p t / E, with the
  // rigid gap from the two circles here.
  void TheCoversGapIsDrawnBesideTheRigidOne() {
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    SwitchGroup(window, true);
    TypeModel(window, {false, false, true}, {"", "", "3", "8"});
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model.coverModulus == 3.0, 60000);
    const solver::CalculationState& s = *model.Shown();
    const charts::Panel gap = charts::GapPanel(s);
    const charts::Panel pressure = charts::PressurePanel(s);
    QCOMPARE(gap.curves.size(), std::size_t{3});
    QCOMPARE(gap.curves[1].name, std::string("H of a rigid roll (mm)"));
    const double tOverE = 8.0 / 3e6;  // mm/Pa
    int deflected = 0;
    for (std::size_t k = 0; k < gap.curves[0].x.size(); k += 37) {
      const double d = 40.0 - gap.curves[0].x[k];  // mm before the nip
      const double rigid =
          0.1 + 100.0 - std::sqrt(100.0 * 100.0 - d * d) + 50.0 - std::sqrt(50.0 * 50.0 - d * d);
      QVERIFY(std::fabs(gap.curves[1].y[k] - rigid) <= 1e-12 * rigid);
      const double p = pressure.curves[0].y[k];
      QVERIFY(std::fabs(gap.curves[0].y[k] - (rigid + p * tOverE)) <= 1e-12 * rigid);
      if (std::fabs(p * tOverE) > 1e-3 * rigid) ++deflected;
      // The streamlines' walls: the rod where the rigid geometry puts it, the film pushed in.
      const charts::StreamColumn column = charts::ColumnAt(s, static_cast<std::int32_t>(k));
      const double dc = 40.0 - column.x * 10.0;
      const double rod = 0.1 + 50.0 - std::sqrt(50.0 * 50.0 - dc * dc);
      QVERIFY(std::fabs((column.yFilm + column.h) * 10.0 - rod) <= 1e-12 * 100.0);
    }
    QVERIFY(deflected > 3);
  }

  // A field is checked as the inputs are: the problem named and marked, nothing run for it.
  void FieldsAreCheckedAndMarked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("range") << "3"
                           << "the flow index n must lie between 0.2 and 2";
    QTest::newRow("unfinished") << "0."
                                << "the number is not finished";
    QTest::newRow("comma") << "0,5"
                           << "not a number: the decimal symbol here is '.', not ','";
  }
  void FieldsAreCheckedAndMarked() {
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    SwitchGroup(window, true);
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model == AllThree(), 60000);
    TypeModel(window, {true, true, true}, {qPrintable(typed), "30", "5", "10"});
    auto* field = window.findChild<QLineEdit*>("FlowIndex");
    QCOMPARE(field->property("problem").toString(), problem);
    QCOMPARE(field->toolTip(), problem);
    const auto* note = window.findChild<QLabel*>("StaleNote");
    QVERIFY(note->isVisibleTo(&window));
    QVERIFY(note->text().contains("Flow index n: " + problem));
    QVERIFY(model.Options() == AllThree());  // nothing asked to run

    TypeModel(window, {true, true, true}, {"0.5", "30", "5", "10"});
    QCOMPARE(field->property("problem").toString(), QString());
    QVERIFY(!note->isVisibleTo(&window));
  }

  // Saved with options, the file is the command line's extended file; opened, it brings its
  // options back; a legacy file turns them off. The group is remembered, and the cover's
  // thickness follows the unit.
  // The Sweep and Target pages study the case the group describes: their bytes are the
  // command line's with the same options, and a search by the converged model, which knows
  // the legacy model only, is refused rather than run without them.
  void TheStudyPagesRunTheGroupsOptions() {
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    SwitchGroup(window, true);
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model == AllThree(), 60000);
    const std::vector<std::string> options = {
        "--n", "0.5", "--sigma", "30", "--cover-modulus", "5", "--cover-thickness", "10"};

    SweepView& sweep = *window.Sweep();
    sweep.Ask({{"U", ""}, {"2;4", ""}, false});
    QSignalSpy sweepEnded(&sweep, &SweepView::ended);
    QVERIFY(sweep.Run());
    QVERIFY(sweepEnded.wait(120000));
    QVERIFY(sweep.Outcome() != nullptr);
    std::vector<std::string> args = test::CaseOptions(model, {"U"});
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"--vary", "U=2;4", "--csv", "-"});
    const test::CommandOutput cli = test::RunCommandLine({"sweep"}, args);
    QCOMPARE(cli.status, 0);
    QCOMPARE(sweep.Outcome()->Csv(), cli.out);
    QVERIFY(cli.out.find("cover deflection") != std::string::npos);

    TargetView& target = *window.Target();
    target.Ask({"0.05", "0.02", "1", "", study::TargetGoal::kHp, "H0", false});
    QSignalSpy targetEnded(&target, &TargetView::ended);
    QVERIFY(target.Run());
    QVERIFY(targetEnded.wait(120000));
    args = test::CaseOptions(model, {"H0"});
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"--hp", "0.05", "--H0-from", "0.02", "--H0-to", "1"});
    const test::CommandOutput found = test::RunCommandLine({"target"}, args);
    QCOMPARE(found.status, 0);
    QCOMPARE(target.ResultText().toStdString() + "\n", found.out);

    target.Ask({"0.05", "0.02", "1", "", study::TargetGoal::kHp, "H0", true});
    QVERIFY(!target.Run());
  }

  // The group's changes that ran are undo steps like the inputs': undo gives back the texts,
  // the switch and the run, and redo goes forth again.
  void UndoAndRedoTakeTheGroupAlong() {
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(NextResult(model));
    SwitchGroup(window, true);
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model == AllThree(), 60000);
    TypeModel(window, {true, true, true}, {"0.4", "30", "5", "10"});
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model.flowIndex == 0.4, 60000);
    auto* flowIndex = window.findChild<QLineEdit*>(kModelFields[0].name);
    auto* group = window.findChild<QGroupBox*>("ModelGroup");

    QVERIFY(model.Undo());
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model == AllThree(), 60000);
    QCOMPARE(flowIndex->text(), QString("0.5"));
    QVERIFY(model.Undo());
    QTRY_VERIFY_WITH_TIMEOUT(!model.Latest()->state.Model.Active(), 60000);
    QVERIFY(!group->isChecked());
    QVERIFY(!model.Undo());

    QVERIFY(model.Redo());
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model == AllThree(), 60000);
    QVERIFY(group->isChecked());
    QVERIFY(model.Redo());
    QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model.flowIndex == 0.4, 60000);
    QCOMPARE(flowIndex->text(), QString("0.4"));
  }

  void FilesAndSettingsKeepTheOptions() {
    const orvane::test::TempDir dir;
    {
      ExplorerModel model('.');
      ExplorerWindow window(model);
      QVERIFY(NextResult(model));
      SwitchGroup(window, true);
      TypeModel(window, {true, true, true}, {"0.6", "45", "20", "12"});
      QTRY_VERIFY_WITH_TIMEOUT(model.Latest()->state.Model.flowIndex == 0.6, 60000);
      QVERIFY(!window.SaveResultFileTo(dir.File("explorer.txt")).has_value());
      std::vector<std::string> args = test::CaseOptions(model, {});
      for (const char* a : {"--n", "0.6", "--sigma", "45", "--cover-modulus", "20",
                            "--cover-thickness", "12", "--out"}) {
        args.push_back(a);
      }
      args.push_back(dir.File("cli.txt"));
      QCOMPARE(test::RunCommandLine({}, args).status, 0);
      const std::string bytes = orvane::test::ReadBytes(dir.File("explorer.txt"));
      QVERIFY(bytes == orvane::test::ReadBytes(dir.File("cli.txt")));
      QVERIFY(bytes.find("[MODEL OPTIONS]") != std::string::npos);

      SwitchGroup(window, false);
      QTRY_VERIFY_WITH_TIMEOUT(!model.Latest()->state.Model.Active(), 60000);
      QVERIFY(!window.SaveResultFileTo(dir.File("legacy.txt")).has_value());
      QVERIFY(!window.OpenFile(dir.File("explorer.txt")).has_value());
      auto* group = window.findChild<QGroupBox*>("ModelGroup");
      QVERIFY(group->isChecked());
      QCOMPARE(window.findChild<QLineEdit*>("CoverThickness")->text(), QString("12"));
      QCOMPARE(model.Options().flowIndex, std::optional<double>(0.6));
      QVERIFY(!window.OpenFile(dir.File("legacy.txt")).has_value());
      QVERIFY(!group->isChecked());
      QVERIFY(!model.Options().Active());

      QVERIFY(!window.OpenFile(dir.File("explorer.txt")).has_value());
      QVERIFY(!model.SetUnitMm(false).has_value());
      QCOMPARE(window.findChild<QLineEdit*>("CoverThickness")->text(), QString("1.2"));
      QCOMPARE(window.findChild<QLabel*>("CoverThicknessUnit")->text(), QString("cm"));
      window.close();
    }
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QVERIFY(window.findChild<QGroupBox*>("ModelGroup")->isChecked());
    QCOMPARE(window.findChild<QLineEdit*>("SurfaceTension")->text(), QString("45"));
    QCOMPARE(window.findChild<QLineEdit*>("CoverThickness")->text(), QString("1.2"));
    QCOMPARE(model.Options().coverThickness, std::optional<double>(1.2));
  }

 private:
  QTemporaryDir settings_;
};

}  // namespace orvane::explorer

QTEST_MAIN(orvane::explorer::ModelGroupTest)
#include "ModelGroupTest.moc"
