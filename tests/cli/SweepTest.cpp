#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ProgressBar.h"
#include "cli/Sweep.h"
#include "run/RunSequence.h"
#include "solver/CalculationState.h"
#include "study/TimeLeft.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

// Columns of the summary.
enum Column : std::size_t {
  kL = 1,
  kH0 = 2,
  kU = 5,
  kN = 7,
  kPasses,
  kQ,
  kHp,
  kRatio,
  kPmax,
  kXPmax,
  kW,
  kStatus,
  kWarnings
};

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

solver::CalculationState SingleRun(const std::array<std::string, 6>& fields,
                                   const std::string& file) {
  run::WindowInputs inputs = run::StartUpInputs();
  inputs.fields = fields;
  inputs.saveFileName = file;
  solver::CalculationState state;
  orvane::test::RecordingNotifier platform;
  run::RunCalculation(state, inputs, '.', platform);
  return state;
}

TEST(SweepTest, EachCaseGivesTheBitsAndTheResultFileOfASingleRun) {
  const orvane::test::TempDir dir;
  const std::string files = dir.File("files");
  const Outcome sweep = RunSweep({"--decimal-separator", ".", "--vary", "U=2:6:2", "--vary",
                                  "H0=0.05, 0.2", "--files", files, "--threads", "2"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  const auto lines = Lines(sweep.out);
  ASSERT_EQ(lines.size(), 7u);
  // The first varied input is the outer loop; list texts are kept as typed, spaces trimmed.
  const std::vector<std::pair<std::string, std::string>> order = {
      {"2", "0.05"}, {"2", "0.2"}, {"4", "0.05"}, {"4", "0.2"}, {"6", "0.05"}, {"6", "0.2"}};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto f = Fields(lines[i + 1]);
    ASSERT_EQ(f.size(), 17u) << lines[i + 1];
    EXPECT_EQ(f[kU], order[i].first);
    EXPECT_EQ(f[kH0], order[i].second);
    const std::array<std::string, 6> fields = {f[kL], f[kH0], f[3], f[4], f[kU], f[6]};
    const auto state = SingleRun(fields, dir.File("single.txt"));
    EXPECT_EQ(f[kN], std::to_string(state.N));
    EXPECT_EQ(f[kPasses], std::to_string(state.Passes));
    // In millimetres, each scaled once from the run's value.
    EXPECT_EQ(Bits(ReadBack(f[kQ])), Bits(static_cast<double>(state.results.Q * 100.0L)));
    EXPECT_EQ(Bits(ReadBack(f[kHp])), Bits(static_cast<double>(state.results.Hp * 10.0L)));
    EXPECT_EQ(Bits(ReadBack(f[kRatio])), Bits(state.results.HpRatio));
    EXPECT_EQ(Bits(ReadBack(f[kPmax])), Bits(state.results.Pmax));
    EXPECT_EQ(Bits(ReadBack(f[kXPmax])), Bits(static_cast<double>(state.results.XPmax * 10.0L)));
    EXPECT_EQ(Bits(ReadBack(f[kW])), Bits(state.results.W));
    EXPECT_EQ(f[kStatus], "ok");
    EXPECT_EQ(f[kWarnings], "");
    const std::string name = "case-000" + std::to_string(i + 1) + ".txt";
    EXPECT_EQ(orvane::test::ReadBytes(files + "/" + name),
              orvane::test::ReadBytes(dir.File("single.txt")))
        << name;
  }
}

struct SweepFiles {
  Outcome outcome;
  std::string csv;
  std::vector<std::string> files;  // name and bytes of each kept result file
};

SweepFiles SweepWithThreads(const std::string& threads) {
  const orvane::test::TempDir dir;
  std::vector<std::string> args = {
      "--decimal-separator", ".",       "--vary",          "U=0:8:2", "--vary",
      "L=40,30.5",           "--files", dir.File("files"), "--csv",   dir.File("summary.csv")};
  if (!threads.empty()) args.insert(args.end(), {"--threads", threads});
  SweepFiles result{RunSweep(args), orvane::test::ReadBytes(dir.File("summary.csv")), {}};
  for (const auto& name : Names(dir.File("files"))) {
    result.files.push_back(name + "\n" + orvane::test::ReadBytes(dir.File("files/" + name)));
  }
  return result;
}

TEST(SweepTest, OutputIsTheSameWhateverTheThreadCountAndFailedCasesDoNotStopTheOthers) {
  const SweepFiles one = SweepWithThreads("1");
  EXPECT_EQ(one.outcome.status, 6);
  EXPECT_EQ(one.outcome.out, "");
  // No progress where it is not asked for; the failed cases counted in one line.
  EXPECT_EQ(one.outcome.err, "orvane-cli: 2 of 10 cases failed\n");
  const auto lines = Lines(one.csv);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0],
            "case,L (mm),H0 (mm),R1 (mm),R2 (mm),U (mm/s),mu (Pa.s),N,passes,Q (mm2/s),Hp (mm),"
            "Hp/H0 (-),Pmax (Pa),x(Pmax) (mm),W (N/m),status,warnings");
  // U = 0 divides zero by zero: those two cases fail, the eight after them still run.
  const std::string zeroSpeed = "Invalid floating point operation: the film speed U is zero,";
  EXPECT_EQ(lines[1], "1,40,0.1,100.0,50.0,0,50.0,,,,,,,,," + zeroSpeed);
  EXPECT_EQ(lines[2], "2,30.5,0.1,100.0,50.0,0,50.0,,,,,,,,," + zeroSpeed);
  for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(Fields(lines[i])[kStatus], "ok");
  ASSERT_EQ(one.files.size(), 8u);
  EXPECT_EQ(one.files.front().substr(0, 14), "case-0003.txt\n");

  for (const std::string threads : {"2", "5", ""}) {
    const SweepFiles other = SweepWithThreads(threads);
    EXPECT_EQ(other.outcome.status, one.outcome.status) << threads;
    EXPECT_EQ(other.csv, one.csv) << threads;
    EXPECT_EQ(other.files, one.files) << threads;
  }
}

// Without --files no case writes a result file, so a sweep needs no temporary folder at all,
// and its summary is the one a sweep that keeps the files gives.
TEST(SweepTest, WithoutFilesNothingIsWritten) {
  const orvane::test::TempDir dir;
  const std::vector<std::string> args = {
      "--decimal-separator", ".", "--vary", "U=0,2", "--vary", "L=30,70"};
  std::vector<std::string> kept = args;
  kept.insert(kept.end(), {"--files", dir.File("files")});
  const Outcome withFiles = RunSweep(kept);

  const char* const saved = std::getenv("TMPDIR");
  const std::string savedValue = saved ? saved : "";
  ::setenv("TMPDIR", dir.File("no such folder").c_str(), 1);
  const Outcome withoutFiles = RunSweep(args);
  if (saved) {
    ::setenv("TMPDIR", savedValue.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_EQ(withoutFiles.status, withFiles.status) << withoutFiles.err;
  EXPECT_EQ(withoutFiles.out, withFiles.out);
  EXPECT_EQ(Lines(withoutFiles.out).size(), 5u);
}

TEST(SweepTest, AProgressBarIsDrawnOnlyWhenAsked) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunSweepCommand({"--decimal-separator", ".", "--L", "5", "--vary", "U=1,2,3"},
                                     out, err, ProgressForm::kBar);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(err.str().front(), '\r');
  // All done: nothing left to wait for; then the bar is wiped, so that the prompt that follows
  // stands on a clean line.
  const std::string last = "] 3/3, 0:00 left  ";
  const auto at = err.str().find(last);
  ASSERT_NE(at, std::string::npos) << err.str();
  const std::size_t barSize = err.str().rfind('\r', at) == std::string::npos
                                  ? 0
                                  : at + last.size() - err.str().rfind('\r', at) - 1;
  EXPECT_EQ(err.str().substr(at + last.size()), "\r" + std::string(barSize, ' ') + "\r");
  EXPECT_EQ(Lines(out.str()).size(), 4u);
}

// Rows written beside the bar go on a wiped line and the bar is drawn again under them; the
// end wipes it.
TEST(SweepTest, RowsOnTheBarsTerminalDoNotRunIntoIt) {
  std::ostringstream terminal;
  ProgressBar bar(&terminal, 4, ProgressForm::kBar);
  bar.Update(1);
  bar.Aside([&] { terminal << "row\n"; });
  bar.Finish();
  const std::string text = terminal.str();
  ASSERT_EQ(text.front(), '\r');
  const std::string drawn = text.substr(1, text.find('\r', 1) - 1);
  EXPECT_EQ(drawn.rfind("[#####", 0), 0u) << drawn;
  EXPECT_NE(drawn.find("] 1/4, "), std::string::npos) << drawn;
  const std::string wipe = "\r" + std::string(drawn.size(), ' ') + "\r";
  EXPECT_EQ(text, "\r" + drawn + wipe + "row\n" + drawn + wipe);
}

// Without a terminal (a batch log) the progress is a line now and then, never one per case at
// the usual pace, and none for the end; a form of none writes nothing.
TEST(SweepTest, ABatchLogGetsProgressLines) {
  struct Case {
    ProgressForm form;
    std::chrono::seconds every;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {ProgressForm::kLines,
       std::chrono::seconds(0),
       {"orvane-cli: 1 of 3 cases done, ", "orvane-cli: 2 of 3 cases done, "}},
      {ProgressForm::kLines, std::chrono::seconds(3600), {}},
      {ProgressForm::kNone, std::chrono::seconds(0), {}},
  };
  for (const Case& c : cases) {
    std::ostringstream log;
    ProgressBar progress(&log, 3, c.form, c.every);
    for (std::size_t done = 1; done <= 3; ++done) progress.Update(done);
    progress.Aside([] {});
    progress.Finish();
    const auto lines = Lines(log.str());
    ASSERT_EQ(lines.size(), c.lines.size()) << log.str();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
      EXPECT_NE(lines[i].find(" left"), std::string::npos) << lines[i];
    }
  }
}

// A sweep that exits incomplete says how many cases failed, in one line, so that a batch log
// shows why the task failed; one that completes says nothing.
TEST(SweepTest, FailedCasesAreCountedOnStandardError) {
  struct Case {
    std::vector<std::string> vary;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"H0=0,0.1"}, 6, "orvane-cli: 1 of 2 cases failed\n"},
      {{"H0=0,0.1", "U=1,2,3"}, 6, "orvane-cli: 3 of 6 cases failed\n"},
      {{"H0=0"}, 6, "orvane-cli: 1 of 1 case failed\n"},
      {{"H0=0.1,0.2"}, 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--decimal-separator", "."};
    for (const auto& vary : c.vary) args.insert(args.end(), {"--vary", vary});
    const Outcome o = RunSweep(args);
    EXPECT_EQ(o.status, c.status) << c.vary.front();
    EXPECT_EQ(o.err, c.err) << c.vary.front();
  }
}

TEST(SweepTest, TheTimeLeftReadsAsAClock) {
  const std::vector<std::pair<long long, std::string>> cases = {{0, "0:00 left"},
                                                                {59, "0:59 left"},
                                                                {65, "1:05 left"},
                                                                {3599, "59:59 left"},
                                                                {7390, "2:03:10 left"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(study::TimeLeftText(seconds), text);
}

}  // namespace
}  // namespace orvane::cli::test
