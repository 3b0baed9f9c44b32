#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "run/RunCase.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/ContinuousModel.h"
#include "tests/support/StartUpState.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

using orvane::test::Real;

// Columns of a summary with the model's columns.
enum Column : std::size_t {
  kL = 1,
  kH0 = 2,
  kU = 5,
  kMu = 6,
  kFlowIndex = 7,
  kSigma = 8,
  kModulus = 9,
  kThickness = 10,
  kQ = 13,
  kHp,
  kRatio,
  kPmax,
  kXPmax,
  kW,
  kPMen,
  kCa,
  kDeflection,
  kStatus,
  kWarnings,
  kColumns
};

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

// The run of one summary line as a single run makes it, the options set by hand.
run::CaseRun SingleRun(const std::vector<std::string>& f, bool unitMm) {
  run::RunRequest request{run::StartUpInputs(), '.'};
  request.inputs.unit = unitMm ? solver::Unit::kMm : solver::Unit::kCm;
  for (std::size_t i = 0; i < 6; ++i) request.inputs.fields[i] = f[kL + i];
  request.inputs.saveFileName = "";
  const auto option = [&](std::size_t column) -> std::optional<double> {
    if (f[column].empty()) return std::nullopt;
    return std::stod(f[column]);
  };
  request.model.flowIndex = option(kFlowIndex);
  request.model.surfaceTension = option(kSigma);
  request.model.coverModulus = option(kModulus);
  if (const auto t = option(kThickness)) {
    request.model.coverThickness = static_cast<double>(*t * (unitMm ? 0.1L : 1.0L));
  }
  return run::RunCase(request, {run::ResultFileUse::kSkip, {}, nullptr});
}

// Every case of a sweep with options, fixed or varied, in either unit, gives the bits of the
// single run with the same options; the columns an option does not give stay empty.
TEST(SweepModelTest, EachCaseGivesTheBitsOfASingleRunWithItsOptions) {
  struct Case {
    std::vector<std::string> args;
    std::size_t cases;
  };
  const std::vector<Case> cases = {
      {{"--vary", "n=0.5:1.5:0.5"}, 3},
      {{"--n", "0.8", "--vary", "U=2,4"}, 2},
      {{"--vary", "sigma=10,72", "--vary", "H0=0.05,0.1", "--n", "0.6"}, 4},
      {{"--cover-modulus", "5", "--vary", "cover-thickness=1,10"}, 2},
      {{"--unit", "cm", "--vary", "cover-thickness=0.1,1", "--vary", "cover-modulus=5,50"}, 4},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--decimal-separator", "."};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome sweep = RunSweep(args);
    SCOPED_TRACE(c.args[1]);
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const auto lines = Lines(sweep.out);
    ASSERT_EQ(lines.size(), c.cases + 1);
    const bool mm = lines[0].find("L (mm)") != std::string::npos;
    const Real length = mm ? 10 : 1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const auto f = Fields(lines[i]);
      ASSERT_EQ(f.size(), kColumns) << lines[i];
      ASSERT_EQ(f[kStatus], "ok") << lines[i];
      const run::CaseRun single = SingleRun(f, mm);
      ASSERT_TRUE(single.result.outcome == run::RunOutcome::kComplete) << lines[i];
      const auto& r = single.state.results;
      EXPECT_EQ(Bits(ReadBack(f[kQ])), Bits(static_cast<double>(r.Q * length * length)));
      EXPECT_EQ(Bits(ReadBack(f[kHp])), Bits(static_cast<double>(r.Hp * length)));
      EXPECT_EQ(Bits(ReadBack(f[kPmax])), Bits(r.Pmax));
      EXPECT_EQ(Bits(ReadBack(f[kXPmax])), Bits(static_cast<double>(r.XPmax * length)));
      const auto& m = single.state.ModelOut;
      EXPECT_EQ(f[kPMen].empty(), f[kSigma].empty());
      EXPECT_EQ(f[kCa].empty(), f[kSigma].empty());
      if (!f[kSigma].empty()) {
        EXPECT_EQ(Bits(ReadBack(f[kPMen])), Bits(m.meniscusPressure));
        EXPECT_EQ(Bits(ReadBack(f[kCa])), Bits(m.capillaryNumber));
      }
      EXPECT_EQ(f[kDeflection].empty(), f[kModulus].empty());
      if (!f[kModulus].empty()) {
        EXPECT_EQ(Bits(ReadBack(f[kDeflection])),
                  Bits(static_cast<double>(m.maxDeflection * length)));
      }
    }
  }
}

// The Newtonian liquid between rigid surfaces has a closed form with a surface tension:
// Q = U I2 / (2 I3) - sigma / (6 mu H(0) I3), I_k the integral of H^-k over the bead. The sweep
// over sigma and the gap meets it to the scheme's small grid error.
TEST(SweepModelTest, SweptSurfaceTensionMeetsTheNewtonianClosedForm) {
  const Outcome sweep = RunSweep({"--decimal-separator", ".", "--unit", "cm", "--vary",
                                  "sigma=0,20,72", "--vary", "H0=0.005,0.01"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  const auto lines = Lines(sweep.out);
  ASSERT_EQ(lines.size(), 7u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto f = Fields(lines[i]);
    solver::CalculationState s = orvane::test::StartUpState();
    s.H0 = std::stod(f[kH0]);
    const Real sigma = std::stold(f[kSigma]) * 1e-3L * 100;  // N/m to Pa.cm
    const auto integral = [&](int k) {
      return orvane::test::Integrate(
          [&](Real x) { return std::pow(orvane::test::ContinuousGap(s, x), -k); }, 0, s.L);
    };
    const Real i2 = integral(2);
    const Real i3 = integral(3);
    const Real h0 = orvane::test::ContinuousGap(s, 0);
    const Real q = Real{s.U} * i2 / (2 * i3) - sigma / (6 * Real{s.Mu} * h0 * i3);
    EXPECT_NEAR(ReadBack(f[kQ]) / q - 1, 0, 1e-7) << lines[i];
    // p_men = -2 sigma / H(0).
    if (sigma > 0) {
      EXPECT_NEAR(ReadBack(f[kPMen]) / (-2 * sigma / h0) - 1, 0, 1e-12);
    }
  }
}

// The summary names the options and the model's results with their units; without an option
// it is the legacy one.
TEST(SweepModelTest, TheHeaderNamesTheOptionsAndResultsOnlyWhenAnOptionIsGiven) {
  const Outcome cm = RunSweep({"--unit", "cm", "--vary", "n=1", "--converged"});
  ASSERT_EQ(cm.status, 0) << cm.err;
  std::string converged;
  for (const char* q : {"Q", "Hp", "Hp/H0", "Pmax", "x(Pmax)", "W"}) {
    const std::string unit = std::string(q) == "Q"       ? "cm2/s"
                             : std::string(q) == "W"     ? "N/m"
                             : std::string(q) == "Pmax"  ? "Pa"
                             : std::string(q) == "Hp/H0" ? "-"
                                                         : "cm";
    converged += std::string(",") + q + " converged (" + unit + ")," + q + " error (%)";
  }
  EXPECT_EQ(Lines(cm.out)[0],
            "case,L (cm),H0 (cm),R1 (cm),R2 (cm),U (cm/s),mu (Pa.s),n (-),sigma (mN/m),"
            "cover-modulus (MPa),cover-thickness (cm),N,passes,Q (cm2/s),Hp (cm),Hp/H0 (-),"
            "Pmax (Pa),x(Pmax) (cm),W (N/m),p_men (Pa),Ca (-),cover deflection (cm)" +
                converged + ",status,warnings");
  const auto f = Fields(Lines(cm.out)[1]);
  ASSERT_EQ(f.size(), kColumns + 12);
  EXPECT_EQ(f[kStatus + 12], "ok");
  EXPECT_NE(f[kStatus + 11], "");  // W's error: the converged columns are filled

  const Outcome legacy = RunSweep({"--vary", "U=1"});
  EXPECT_EQ(Lines(legacy.out)[0],
            "case,L (mm),H0 (mm),R1 (mm),R2 (mm),U (mm/s),mu (Pa.s),N,passes,Q (mm2/s),Hp (mm),"
            "Hp/H0 (-),Pmax (Pa),x(Pmax) (mm),W (N/m),status,warnings");
}

TEST(SweepModelTest, OptionsThatMakeNoSweepAreRefusedBeforeAnyRun) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{"--vary", "cover-modulus=5,50"}, "a roll cover needs both --cover-modulus and"},
      {{"--cover-thickness", "1", "--vary", "U=1,2"}, "a roll cover needs both"},
      {{"--n", "0.8", "--vary", "n=1,2"}, "n is both fixed and varied"},
      {{"--vary", "sigma=1", "--vary", "sigma=2"}, "sigma is varied twice"},
      {{"--vary", "n=1,x"}, "--vary n: 'x' is not a number"},
      {{"--vary", "q=1"},
       "--vary: unknown input 'q' (L H0 R1 R2 U mu n sigma cover-modulus cover-thickness)"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunSweep(c.args);
    EXPECT_EQ(o.status, 64) << c.says;
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
  }
  // A value out of the model's range fails its own case only.
  const Outcome range = RunSweep({"--vary", "n=1,3"});
  EXPECT_EQ(range.status, 6);
  const auto lines = Lines(range.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Fields(lines[1])[kStatus], "ok");
  EXPECT_NE(lines[2].find("The flow index n must lie between 0.2 and 2."), std::string::npos);
}

// Parts of a sweep with options join into the whole sweep's bytes; a part whose option or
// model column was changed is refused like any other.
TEST(SweepModelTest, PartsWithOptionsMergeAndADamagedOptionColumnIsRefused) {
  const orvane::test::TempDir dir;
  const std::vector<std::string> sweep = {
      "--decimal-separator", ".", "--vary",    "sigma=0,30", "--vary", "cover-thickness=1,10",
      "--cover-modulus",     "5", "--threads", "1"};
  std::vector<std::string> whole = sweep;
  whole.insert(whole.end(), {"--csv", dir.File("whole.csv")});
  ASSERT_EQ(RunSweep(whole).status, 0);
  std::vector<std::string> parts;
  for (const std::string k : {"1", "2", "3"}) {
    std::vector<std::string> args = sweep;
    parts.push_back(dir.File("part" + k + ".csv"));
    args.insert(args.end(), {"--shard", k + "/3", "--csv", parts.back()});
    ASSERT_EQ(RunSweep(args).status, 0);
  }
  const Outcome merged = RunMerge(parts);
  EXPECT_EQ(merged.status, 0) << merged.err;
  EXPECT_EQ(merged.out, orvane::test::ReadBytes(dir.File("whole.csv")));

  // Part 1 holds cases 1 and 4: sigma 0 and 30 with t = 1 and 10 mm.
  const std::string first = orvane::test::ReadBytes(parts[0]);
  const auto lines = Lines(first);
  ASSERT_EQ(lines.size(), 3u);
  struct Damage {
    std::size_t column;
    std::string value;
    std::string says;
  };
  const std::vector<Damage> damages = {
      {kSigma, "31", "breaks the grid of the two varied inputs"},
      {kThickness, "ten", "column \"cover-thickness (mm)\" holds \"ten\": not a number"},
      {kCa, "high", "column \"Ca (-)\" holds \"high\": not a finite number"},
  };
  for (const Damage& d : damages) {
    auto f = Fields(lines[2]);
    f[d.column] = d.value;
    std::string line;
    for (const auto& field : f) line += (line.empty() ? "" : ",") + field;
    orvane::test::WriteBytes(parts[0], lines[0] + "\n" + lines[1] + "\n" + line + "\n");
    const Outcome o = RunMerge(parts);
    EXPECT_EQ(o.status, 2) << d.says;
    EXPECT_NE(o.err.find(d.says), std::string::npos) << o.err;
  }
}

// A sweep of one model option gives the lines no pattern to tell a changed value by; the parts'
// fingerprint does, as for an input: a range names the changed line, a list its column. The
// fixed options and the unit and decimal symbol they were typed in take part.
TEST(SweepModelTest, AChangedValueOfTheOneVariedOptionIsRefused) {
  const orvane::test::TempDir dir;
  struct Case {
    std::vector<std::string> args;
    std::size_t column;
    std::size_t line;  // of part 1, which holds cases 1, 3, 5...
    std::string value;
    std::string says;
  };
  const std::string at = dir.File("p1.csv") + ": line ";
  const std::vector<Case> cases = {
      {{"--decimal-separator", ".", "--vary", "n=0.5:0.9:0.1", "--sigma", "30"},
       kFlowIndex,
       3,
       "0.75",
       at + "3 (case 3): column \"n (-)\" holds \"0.75\": the sweep's value of this case is 0.7"},
      {{"--decimal-separator", ",", "--unit", "cm", "--cover-modulus", "5", "--vary",
        "cover-thickness=0,1:0,5:0,1"},
       kThickness,
       4,
       "0.6",
       at + "4 (case 5): column \"cover-thickness (cm)\" holds \"0.6\": the sweep's value of "
            "this case is 0.5"},
      {{"--decimal-separator", ",", "--n", "0,8", "--cover-modulus", "5", "--cover-thickness",
        "1,5", "--vary", "sigma=10;20,5;30"},
       kSigma,
       2,
       "11",
       "column \"sigma (mN/m)\" does not hold the values of the sweep the parts name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::vector<std::string> parts;
    for (const std::string k : {"1", "2"}) {
      std::vector<std::string> args = c.args;
      parts.push_back(dir.File("p" + k + ".csv"));
      args.insert(args.end(), {"--threads", "1", "--shard", k + "/2", "--csv", parts.back()});
      ASSERT_EQ(RunSweep(args).status, 0);
    }
    const Outcome clean = RunMerge(parts);
    ASSERT_EQ(clean.status, 0) << clean.err;
    auto lines = Lines(orvane::test::ReadBytes(parts[0]));
    auto f = Fields(lines[c.line - 1]);
    f[c.column] = c.value;
    lines[c.line - 1].clear();
    for (const auto& field : f) lines[c.line - 1] += field + ",";
    lines[c.line - 1].pop_back();
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    orvane::test::WriteBytes(parts[0], text);
    const Outcome o = RunMerge(parts);
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
  }
}

}  // namespace
}  // namespace orvane::cli::test
