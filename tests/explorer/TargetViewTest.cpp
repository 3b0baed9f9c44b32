#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/TargetRequest.h"
#include "explorer/TargetView.h"
#include "tests/explorer/StudyTestSupport.h"

namespace orvane::explorer {

namespace {

bool Ended(TargetView& view, QSignalSpy& spy) {
  return !spy.isEmpty() || spy.wait(120000) || !view.Running();
}

// Asks for `asked`, runs the search and waits for its end; false when it did not start.
bool Searched(TargetView& view, const TargetAsked& asked) {
  view.Ask(asked);
  QSignalSpy ended(&view, &TargetView::ended);
  return view.Run() && Ended(view, ended);
}

// What `orvane-cli target` says for the window's case and the same fields.
test::CommandOutput CommandLineTarget(const ExplorerModel& model, const TargetAsked& asked) {
  std::vector<std::string> args = test::CaseOptions(model, {asked.adjust});
  const bool pressure = asked.goal == study::TargetGoal::kPmaxBelow;
  args.insert(args.end(), {pressure ? "--pmax-below" : "--hp", asked.hp, "--adjust", asked.adjust});
  if (asked.converged) args.push_back("--converged");
  if (!asked.to.empty()) args.insert(args.end(), {"--H0-to", asked.to});
  if (!asked.tolerance.empty()) args.insert(args.end(), {"--tolerance", asked.tolerance});
  return test::RunCommandLine({"target"}, args);
}

struct Search {
  const char* row;
  char separator;
  bool mm;
  const char* bead;  // L in the window's unit
  TargetAsked asked;
  const char* advice;  // empty: a gap is found
};

// A bead of 60 mm is wider than the rod's radius of 50 mm: no gap can run.
const Search kSearches[] = {
    {"mm . found", '.', true, "40.0", {"0.05", "", "", ""}, ""},
    {"cm , found", ',', false, "3", {"0,004", "", "", "1e-6"}, ""},
    {"mm . beyond the range", '.', true, "40.0", {"0.5", "", "0.2", ""}, "raise the largest gap"},
    {"mm . bead too wide", '.', true, "60", {"0.05", "", "", ""}, "no gap can run"},
    {"mm . bead not a number", '.', true, "4x", {"0.05", "", "", ""}, "L '4x' is not a number"},
};

struct BadFields {
  const char* row;
  TargetAsked asked;
  const char* message;  // how the view's answer starts
};

const BadFields kBadFields[] = {
    {"no hp", {"", "", "", ""}, "Type the wanted Hp"},
    {"negative hp", {"-1", "", "", ""}, "The wanted Hp must be a positive number"},
    {"range upside down",
     {"0.05", "0.5", "0.1", ""},
     "The smallest gap must be smaller than the largest gap"},
    {"from above the default to",
     {"0.05", "20", "", ""},
     "The smallest gap must be smaller than the largest gap"},
    {"tolerance", {"0.05", "", "", "2"}, "The tolerance must be a number"},
};

}  // namespace

class TargetViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The view finds the command line's gap, or fails for its reason, with the window's other
  // inputs in either unit and decimal symbol; the command line's advice names its options,
  // the view's its fields.
  void SameAnswerAsTheCommandLine_data() {
    QTest::addColumn<std::size_t>("at");
    for (std::size_t at = 0; at < std::size(kSearches); ++at) {
      QTest::newRow(kSearches[at].row) << at;
    }
  }
  void SameAnswerAsTheCommandLine() {
    QFETCH(std::size_t, at);
    const Search& search = kSearches[at];
    const QString advice = search.advice;
    ExplorerModel model(search.separator);
    QVERIFY(test::FirstCaseShown(model));
    if (!search.mm) QVERIFY(!model.SetUnitMm(false).has_value());
    model.SetField(0, search.bead);
    TargetView view(model);
    const TargetAsked& asked = search.asked;
    view.Ask(asked);
    QSignalSpy ended(&view, &TargetView::ended);
    QVERIFY(view.Run());
    QVERIFY(Ended(view, ended));
    QVERIFY(view.Outcome().has_value());

    const test::CommandOutput cli = CommandLineTarget(model, asked);
    if (advice.isEmpty()) {
      QCOMPARE(cli.status, 0);
      QCOMPARE(view.ResultText().toStdString() + "\n", cli.out);
      QCOMPARE(view.Outcome()->result.end, study::SearchEnd::kFound);
      return;
    }
    QVERIFY(cli.status != 0);
    QVERIFY2(view.ResultText().contains(advice, Qt::CaseInsensitive),
             qPrintable(view.ResultText()));
    // The reason itself is the command line's, word for word but the options' names.
    std::string reason = cli.err.substr(std::string("orvane-cli: ").size());
    reason = reason.substr(0, reason.find_first_of(";\n"));
    // A typo in a fixed input is bad usage there, which points to the command's help.
    reason = reason.substr(0, reason.find(" (see orvane-cli"));
    // Where the command line names an input's option, the view names the input.
    for (auto at = reason.find("--"); at != std::string::npos; at = reason.find("--")) {
      reason.erase(at, 2);
    }
    // The Hp reached is shown to the digits the tolerance supports, not every digit.
    if (const auto hp = reason.find("Hp = "); hp != std::string::npos) {
      const auto end = reason.find(' ', hp + 5);
      QVERIFY(view.ResultText().contains(QString::fromStdString(reason.substr(end))));
      reason = reason.substr(0, hp + 5);
    }
    QVERIFY2(view.ResultText().contains(QString::fromStdString(reason), Qt::CaseInsensitive),
             qPrintable(view.ResultText() + " / " + QString::fromStdString(cli.err)));
  }

  // Fields that make no search are named in the view's words, with no box to click away.
  void BadFieldsAreShownInTheView_data() {
    QTest::addColumn<std::size_t>("at");
    for (std::size_t at = 0; at < std::size(kBadFields); ++at) {
      QTest::newRow(kBadFields[at].row) << at;
    }
  }
  void BadFieldsAreShownInTheView() {
    QFETCH(std::size_t, at);
    const BadFields& bad = kBadFields[at];
    const QString message = bad.message;
    ExplorerModel model('.');
    TargetView view(model);
    view.show();
    view.Ask(bad.asked);
    view.findChild<QPushButton*>("TargetRun")->click();
    QVERIFY2(view.ResultText().startsWith(message), qPrintable(view.ResultText()));
    QVERIFY(!view.Running());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // Cancel ends the search without an answer, and the next search runs; a view closed while
  // searching stops and joins its worker.
  void CancelAndClose() {
    ExplorerModel model('.');
    QVERIFY(test::FirstCaseShown(model));
    TargetView view(model);
    view.Ask({"0.05", "", "", "1e-12"});
    QSignalSpy ended(&view, &TargetView::ended);
    QVERIFY(view.Run());
    view.findChild<QPushButton*>("TargetCancel")->click();
    QVERIFY(Ended(view, ended));
    QVERIFY(!view.Outcome().has_value());
    QVERIFY(view.ResultText().startsWith("Cancelled"));

    ended.clear();
    QTest::keyClick(view.findChild<QLineEdit*>("TargetHp"), Qt::Key_Return);  // runs, as Find does
    QVERIFY(view.Running());
    QVERIFY(Ended(view, ended));
    QVERIFY(view.Outcome().has_value());
    QVERIFY(view.ResultText().startsWith("H0 (mm) = "));

    QVERIFY(!view.findChild<QPushButton*>("TargetApply")->isEnabled() ||
            view.Outcome().has_value());
    auto closing = std::make_unique<TargetView>(model);
    QVERIFY(closing->Run());
    closing.reset();
  }

  // Another input, a pressure limit and the search by the converged model give the command
  // line's answer; Apply puts the value found into that input's field and runs that case,
  // which meets the goal.
  void AdjustedSearchAppliesItsInput_data() {
    QTest::addColumn<int>("goal");
    QTest::addColumn<QString>("adjust");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("converged");
    QTest::addColumn<QString>("field");
    const int hp = static_cast<int>(study::TargetGoal::kHp);
    const int pmax = static_cast<int>(study::TargetGoal::kPmaxBelow);
    QTest::newRow("Hp by L") << hp << "L"
                             << "0.0658" << false << "BeadWidth";
    QTest::newRow("Pmax below by U") << pmax << "U"
                                     << "20000" << false << "FilmSpeed";
    QTest::newRow("Hp by H0, converged") << hp << "H0"
                                         << "0.05" << true << "MinimumGap";
  }
  void AdjustedSearchAppliesItsInput() {
    QFETCH(int, goal);
    QFETCH(QString, adjust);
    QFETCH(QString, wanted);
    QFETCH(bool, converged);
    QFETCH(QString, field);
    ExplorerModel model('.');
    QVERIFY(test::FirstCaseShown(model));
    ExplorerWindow window(model);
    TargetView& view = *window.Target();
    TargetAsked asked{wanted.toStdString(), "", "", "1e-6"};
    asked.goal = static_cast<study::TargetGoal>(goal);
    asked.adjust = adjust.toStdString();
    asked.converged = converged;
    QVERIFY(Searched(view, asked));
    QCOMPARE(view.Asked().adjust, asked.adjust);
    QCOMPARE(view.Asked().converged, converged);
    const test::CommandOutput cli = CommandLineTarget(model, asked);
    QCOMPARE(cli.status, 0);
    QCOMPARE(view.ResultText().toStdString() + "\n", cli.out);
    QCOMPARE(view.Outcome()->fileHp.has_value(), converged);
    if (converged) QVERIFY(view.ResultText().contains("file Hp (mm) = "));

    const QString shown = view.ResultText().section('\n', 0, 0).section("= ", 1);
    QVERIFY2(view.ResultText().startsWith(adjust + " ("), qPrintable(view.ResultText()));
    QSignalSpy result(&model, &ExplorerModel::resultChanged);
    view.findChild<QPushButton*>("TargetApply")->click();
    QCOMPARE(window.findChild<QLineEdit*>(field)->text(), shown);
    QVERIFY(result.wait(60000));
    QVERIFY(model.Latest()->ok);
    const auto& results = model.Shown()->results;
    if (asked.goal == study::TargetGoal::kPmaxBelow) {
      QVERIFY(results.Pmax <= 20000.0 && results.Pmax > 20000.0 * (1 - 1e-5));
    } else if (!converged) {
      QVERIFY(results.Hp * 10 >= wanted.toDouble() && results.Hp * 10 < wanted.toDouble() * 1.001);
    }
  }

  // A failed search shows what it reached to the digits its tolerance supports, never a
  // double's seventeen.
  void FailuresShowTheDigitsTheToleranceSupports() {
    ExplorerModel model('.');
    QVERIFY(test::FirstCaseShown(model));
    TargetView view(model);
    QVERIFY(Searched(view, {"0.5", "", "0.2", "1e-4"}));
    const QString text = view.ResultText();
    const QString hp = text.section("Hp = ", 1).section(' ', 0, 0);
    QVERIFY2(!hp.isEmpty() && hp.size() <= 8, qPrintable(text));  // "0.13313": 5 digits
  }

  // An input that cannot move the goal is refused in the view's words before any run.
  void AnInputThatCannotMoveTheGoalIsRefused() {
    ExplorerModel model('.');
    TargetView view(model);
    TargetAsked asked{"0.05", "", "", ""};
    asked.adjust = "mu";
    view.Ask(asked);
    QVERIFY(!view.Run());
    QVERIFY2(view.ResultText().startsWith("The adjusted input mu cannot move Hp"),
             qPrintable(view.ResultText()));
  }

  // Apply puts the gap found, as shown, into the window's gap field and runs that case, whose
  // Hp is the wanted one to the tolerance.
  void ApplyPutsTheGapIntoTheCase() {
    ExplorerModel model(',');
    QVERIFY(test::FirstCaseShown(model));
    ExplorerWindow window(model);
    TargetView& view = *window.Target();
    view.Ask({"0,05", "", "", "1e-4"});
    QSignalSpy ended(&view, &TargetView::ended);
    QVERIFY(view.Run());
    QVERIFY(Ended(view, ended));
    const QString shown = view.ResultText().section('\n', 0, 0).section("= ", 1);
    QVERIFY2(!shown.isEmpty() && shown.contains(','), qPrintable(view.ResultText()));
    QSignalSpy result(&model, &ExplorerModel::resultChanged);
    view.findChild<QPushButton*>("TargetApply")->click();
    QCOMPARE(QString::fromStdString(model.Inputs().fields[1]), shown);
    QCOMPARE(window.findChild<QLineEdit*>("MinimumGap")->text(), shown);
    QVERIFY(result.wait(60000));
    QVERIFY(model.Latest()->ok);
    QVERIFY(std::fabs(model.Shown()->results.Hp * 10 / 0.05 - 1) < 1e-3);
  }
};

}  // namespace orvane::explorer

QTEST_MAIN(orvane::explorer::TargetViewTest)
#include "TargetViewTest.moc"
