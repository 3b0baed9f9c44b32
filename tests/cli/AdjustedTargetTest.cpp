#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "report/NumberText.h"
#include "run/RunCase.h"
#include "run/RunSequence.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/ContinuousModel.h"
#include "tests/support/StartUpState.h"

namespace orvane::cli::test {
namespace {

constexpr std::size_t kBead = 0;
constexpr std::size_t kSpeed = 4;

struct UnitCase {
  std::string unit;
  double scale;   // a length or speed in mm to the unit
  double fromCm;  // a length in cm to the unit
};
const UnitCase kUnits[] = {{"mm", 1.0, 10.0}, {"cm", 0.1, 1.0}};

std::string Text(double value) {
  return report::ShortestText(value, '.');
}

// The start-up inputs in the unit: L, H0, R1, R2, U (mm or mm/s) and mu.
std::vector<std::string> StartUpFields(const UnitCase& u) {
  return {Text(40 * u.scale), Text(0.1 * u.scale), Text(100 * u.scale),
          Text(50 * u.scale), Text(4 * u.scale),   "50"};
}

// The start-up case with `field` set to `text`, run on its own: what the search's answer is
// checked against.
solver::ScalarResults SingleRun(const UnitCase& u, std::size_t field, const std::string& text) {
  run::WindowInputs inputs = run::StartUpInputs();
  inputs.unit = u.unit == "mm" ? solver::Unit::kMm : solver::Unit::kCm;
  const auto fields = StartUpFields(u);
  std::copy(fields.begin(), fields.end(), inputs.fields.begin());
  inputs.fields[field] = text;
  run::RunOptions options;
  options.fileUse = run::ResultFileUse::kSkip;
  const run::CaseRun run = run::RunCase({inputs, '.'}, options);
  EXPECT_TRUE(run.Finished()) << u.unit << " " << text;
  return run.state.results;
}

// The target's options for the start-up case, every input fixed but `adjusted`.
std::vector<std::string> TargetArgs(const UnitCase& u, std::size_t adjusted) {
  static const char* const kNames[] = {"--L", "--H0", "--R1", "--R2", "--U", "--mu"};
  std::vector<std::string> args = {"--decimal-separator",
                                   ".",
                                   "--unit",
                                   u.unit,
                                   "--adjust",
                                   std::string(kNames[adjusted]).substr(2)};
  const auto fields = StartUpFields(u);
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if (field != adjusted) args.insert(args.end(), {kNames[field], fields[field]});
  }
  return args;
}

// The value after "LABEL = " on a line of the report.
std::string Value(const std::string& line, const std::string& label) {
  EXPECT_EQ(line.substr(0, label.size() + 3), label + " = ") << line;
  return line.substr(label.size() + 3);
}

// The lines of a target that found its value, `goal` and its value appended to the start-up
// case's options with `adjusted` searched; empty, with the failure recorded, otherwise.
std::vector<std::string> FoundLines(const UnitCase& u, std::size_t adjusted,
                                    const std::vector<std::string>& goal) {
  std::vector<std::string> args = TargetArgs(u, adjusted);
  args.insert(args.end(), goal.begin(), goal.end());
  const Outcome o = RunTarget(args);
  EXPECT_EQ(o.status, 0) << u.unit << ": " << o.err;
  return o.status == 0 ? Lines(o.out) : std::vector<std::string>{};
}

// The Hp of an 8 mm bead is the wanted one. The grid makes Hp a staircase in L, so the answer
// is where that tread starts: its own run gives exactly the wanted Hp, a bead narrower by the
// tolerance less.
TEST(AdjustedTargetTest, TheBeadFoundForAThicknessGivesItInItsOwnRun) {
  for (const UnitCase& u : kUnits) {
    const double wantedCm = SingleRun(u, kBead, Text(8 * u.scale)).Hp;
    const auto lines = FoundLines(u, kBead, {"--hp", report::ExactText(wantedCm * u.fromCm)});
    ASSERT_EQ(lines.size(), 3u) << u.unit;
    const std::string bead = Value(lines[0], "L (" + u.unit + ")");
    const double found = ReadBack(bead);
    EXPECT_NEAR(found, 8 * u.scale, 0.006 * u.scale) << lines[0];  // on the tread of 8 mm
    EXPECT_NEAR(ReadBack(Value(lines[1], "Hp (" + u.unit + ")")), wantedCm * u.fromCm,
                1e-9 * wantedCm * u.fromCm);

    const double hp = SingleRun(u, kBead, bead).Hp;
    EXPECT_GE(hp, wantedCm) << u.unit;
    EXPECT_LE((hp - wantedCm) / wantedCm, 1e-9) << u.unit;
    EXPECT_LT(SingleRun(u, kBead, Text(found * (1.0 - 2e-9))).Hp, wantedCm) << u.unit;
  }
}

// The legacy model's pressure is linear in the speed (the lubrication equation is linear in
// mu U), so the speed at which Pmax reaches a limit is the start-up speed scaled by the limit
// over its Pmax. The speed found keeps Pmax under the limit in its own run, and a speed faster
// by the tolerance does not.
TEST(AdjustedTargetTest, TheSpeedFoundForAPressureLimitIsTheBoundaryOnTheSideBelow) {
  constexpr double kLimit = 20000.0;  // Pa
  for (const UnitCase& u : kUnits) {
    const double startUp = SingleRun(u, kSpeed, Text(4 * u.scale)).Pmax;
    const double expected = 4 * u.scale * kLimit / startUp;
    const auto lines = FoundLines(u, kSpeed, {"--pmax-below", "20000"});
    ASSERT_EQ(lines.size(), 4u) << u.unit;
    const std::string speed = Value(lines[0], "U (" + u.unit + "/s)");
    const double found = ReadBack(speed);
    EXPECT_NEAR(found, expected, 1e-8 * expected) << lines[0];
    EXPECT_EQ(lines[2], "Pmax stays below the limit for U <= " + speed);
    EXPECT_EQ(lines[3].substr(0, 7), "runs = ");

    const double pmax = SingleRun(u, kSpeed, speed).Pmax;
    EXPECT_LE(pmax, kLimit) << u.unit;
    EXPECT_LE((kLimit - pmax) / kLimit, 1e-8) << u.unit;
    EXPECT_GT(SingleRun(u, kSpeed, Text(found * (1.0 + 2e-9))).Pmax, kLimit) << u.unit;
  }
}

// Under a decimal comma the numbers take it and the units keep their point; the viscosity at
// the limit is, like the speed, the start-up one scaled by the limit over its Pmax.
TEST(AdjustedTargetTest, ADecimalCommaChangesTheNumbersOnly) {
  constexpr std::size_t kViscosity = 5;
  const double expected = 50.0 * 20000.0 / SingleRun(kUnits[0], kViscosity, "50").Pmax;
  const Outcome o =
      RunTarget({"--decimal-separator", ",", "--pmax-below", "20000", "--adjust", "mu"});
  ASSERT_EQ(o.status, 0) << o.err;
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 4u) << o.out;
  std::string viscosity = Value(lines[0], "mu (Pa.s)");
  EXPECT_EQ(lines[2], "Pmax stays below the limit for mu <= " + viscosity);
  ASSERT_NE(viscosity.find(','), std::string::npos) << lines[0];
  viscosity[viscosity.find(',')] = '.';
  EXPECT_NEAR(ReadBack(viscosity), expected, 1e-8 * expected);
}

// Goals an input cannot move, and options that make no search, are refused before any run,
// naming the option; a range that cannot run at an end is refused as inputs; a goal met over
// the whole range ends the study with both ends' values.
TEST(AdjustedTargetTest, RequestsThatMakeNoSearchSayWhy) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{"--hp", "0.06", "--adjust", "U"}, 64, "--adjust U cannot move Hp: without a surface"},
      {{"--hp", "0.06", "--adjust", "mu", "--n", "0.5"}, 64, "--adjust mu cannot move Hp"},
      {{"--hp", "0.06", "--adjust", "Uf"}, 64, "--adjust: unknown input 'Uf'"},
      {{"--hp", "0.06", "--adjust", "L", "--L", "5"},
       64,
       "--L is the input target adjusts: give its range by --from and --to"},
      {{"--hp", "0.06", "--H0", "0.1"}, 64, "--H0 is the input target adjusts"},
      {{"--hp", "0.06", "--adjust", "L", "--H0-from", "1"}, 64, "--H0-from and --H0-to bound"},
      {{"--hp", "0.06", "--pmax-below", "1e4"}, 64, "--hp or --pmax-below, not both"},
      {{"--pmax-below", "0"}, 64, "--pmax-below must be a positive number"},
      {{"--pmax-below", "1e4", "--adjust", "L", "--from", "5", "--to", "2"},
       64,
       "--from must be smaller than --to"},
      {{"--hp", "0.06", "--adjust", "L", "--to", "60"},
       2,
       "the range of L cannot run with these inputs: the bead (L = 60 mm) is not narrower"},
      {{"--pmax-below", "1e9", "--adjust", "U", "--from", "1", "--to", "10"},
       6,
       "Pmax stays below the limit at both ends of the range: Pmax = "},
      {{"--hp", "1", "--adjust", "R1", "--to", "1000"},
       6,
       "the wanted Hp is not reached at either end of the range: Hp = "},
      // A model option: one that takes no part in the run, or is fixed as well, and a range
      // outside the model's.
      {{"--hp", "0.07", "--adjust", "cover-thickness"},
       64,
       "--adjust cover-thickness cannot move Hp: without a cover modulus the cover thickness "
       "takes no part in the run"},
      {{"--pmax-below", "1e4", "--adjust", "cover-modulus", "--sigma", "30"},
       64,
       "--adjust cover-modulus cannot move Pmax: without a cover thickness"},
      {{"--hp", "0.07", "--adjust", "n", "--n", "0.5"},
       64,
       "--n is the model option target adjusts: give its range by --from and --to"},
      {{"--hp", "0.07", "--adjust", "sigma", "--converged"},
       64,
       "--converged searches by the legacy model only"},
      {{"--hp", "0.07", "--adjust", "n", "--from", "0.1", "--to", "1.5"},
       2,
       "the range of n cannot run with these inputs: The flow index n must lie between 0.2 and "
       "2."},
      {{"--hp", "0.2", "--adjust", "n"},
       6,
       "the wanted Hp is not reached at either end of the range: Hp = 0.088"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--decimal-separator", "."};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = RunTarget(args);
    EXPECT_EQ(o.status, c.status) << c.says << "\n" << o.err;
    EXPECT_EQ(o.out, "") << c.says;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
  }
}

// With a surface tension the meniscus's pull is a pressure of its own scale, which the speed
// meets: Hp then depends on U, and the search runs.
TEST(AdjustedTargetTest, ModelOptionsLetTheSpeedMoveTheThickness) {
  const Outcome o = RunTarget({"--decimal-separator", ".", "--hp", "0.0666", "--adjust", "U",
                               "--sigma", "30", "--from", "0.1", "--to", "100"});
  EXPECT_EQ(o.err.find("cannot move"), std::string::npos) << o.err;
  EXPECT_NE(o.status, 64) << o.err;
}

// Below some speed the meniscus's suction outweighs the drag and no run coats; a goal met above
// it is still found. For a Newtonian liquid on rigid rolls Hp = Q / U with
// Q = U I2 / (2 I3) - sigma / (6 mu H(0) I3), so U = sigma / (6 mu H(0) I3 (I2 / (2 I3) - Hp)).
TEST(AdjustedTargetTest, ASpeedRangeWhoseSlowEndFailsIsNarrowedPastIt) {
  using orvane::test::Real;
  const solver::CalculationState s = orvane::test::StartUpState();
  const auto gap = [&](Real x) { return orvane::test::ContinuousGap(s, x); };
  const Real i2 = orvane::test::Integrate([&](Real x) { return 1 / (gap(x) * gap(x)); }, 0, s.L);
  const Real i3 =
      orvane::test::Integrate([&](Real x) { return 1 / (gap(x) * gap(x) * gap(x)); }, 0, s.L);
  const Real mu = 0.05L;
  const Real sigmaPaCm = 72.0L * 0.1L;
  const Real hpCm = 0.006L;
  const Real speedMm = 10 * sigmaPaCm / (6 * mu * gap(0) * i3 * (i2 / (2 * i3) - hpCm));
  const Outcome o = RunTarget({"--decimal-separator", ".", "--hp", "0.06", "--adjust", "U",
                               "--sigma", "72", "--mu", "0.05"});
  ASSERT_EQ(o.status, 0) << o.err;
  const auto lines = Lines(o.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_NEAR(ReadBack(Value(lines[0], "U (mm/s)")) / static_cast<double>(speedMm), 1.0, 1e-6)
      << lines[0];
}

// A model option found for a goal gives it in a run of its own at the value printed: Hp falls
// as n grows and as the cover stiffens, and rises with a thicker cover. The run is made here
// with the option set by hand, a length brought from the unit to cm.
TEST(AdjustedTargetTest, AModelOptionFoundMeetsTheGoalInItsOwnRun) {
  struct Case {
    std::vector<std::string> args;
    std::string label;  // of the value found
    bool pressure;      // the goal is Pmax below 20000 Pa, else Hp = 0.07 mm (0.007 cm)
  };
  const std::vector<Case> cases = {
      {{"--adjust", "n"}, "n (-)", false},
      {{"--adjust", "n"}, "n (-)", true},
      {{"--adjust", "cover-modulus", "--cover-thickness", "5", "--from", "0.1", "--to", "100"},
       "cover-modulus (MPa)",
       false},
      {{"--unit", "cm", "--adjust", "cover-thickness", "--cover-modulus", "5", "--sigma", "30",
        "--from", "0.01", "--to", "5"},
       "cover-thickness (cm)",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const bool mm = c.args.front() != "--unit";
    std::vector<std::string> args = {"--decimal-separator", "."};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {c.pressure ? "--pmax-below" : "--hp",
                             c.pressure ? "20000" : (mm ? "0.07" : "0.007")});
    const Outcome o = RunTarget(args);
    ASSERT_EQ(o.status, 0) << o.err;
    const double found = ReadBack(Value(Lines(o.out).front(), c.label));

    run::WindowInputs inputs = run::StartUpInputs();
    inputs.unit = mm ? solver::Unit::kMm : solver::Unit::kCm;
    inputs.fields = mm ? std::array<std::string, 6>{"40.0", "0.1", "100.0", "50.0", "4.0", "50.0"}
                       : std::array<std::string, 6>{"4", "0.01", "10", "5", "0.4", "50.0"};
    run::RunRequest request{inputs, '.'};
    const auto given = [&](const std::string& name) -> std::optional<double> {
      const auto at = std::find(args.begin(), args.end(), "--" + name);
      if (at != args.end()) return std::stod(*(at + 1));
      const auto adjust = std::find(args.begin(), args.end(), "--adjust");
      return *(adjust + 1) == name ? std::optional<double>(found) : std::nullopt;
    };
    request.model.flowIndex = given("n");
    request.model.surfaceTension = given("sigma");
    request.model.coverModulus = given("cover-modulus");
    if (const auto t = given("cover-thickness")) {
      request.model.coverThickness = static_cast<double>(*t * (mm ? 0.1L : 1.0L));
    }
    run::RunOptions options;
    options.fileUse = run::ResultFileUse::kSkip;
    const run::CaseRun own = run::RunCase(request, options);
    ASSERT_TRUE(own.Finished());
    if (c.pressure) {
      EXPECT_LE(own.state.results.Pmax, 20000.0);
      EXPECT_LE((20000.0 - own.state.results.Pmax) / 20000.0, 1e-8);
    } else {
      const double wantedCm = 0.007;
      EXPECT_GE(own.state.results.Hp, wantedCm);
      EXPECT_LE((own.state.results.Hp - wantedCm) / wantedCm, 1e-8);
    }
  }
}

}  // namespace
}  // namespace orvane::cli::test
