#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

constexpr std::size_t kStatusColumn = 15;
constexpr std::size_t kWarningsColumn = 16;

// The status and warnings of the one case of a sweep.
std::pair<std::string, std::string> OneCase(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--decimal-separator", ".", "--threads", "1"};
  all.insert(all.end(), args.begin(), args.end());
  const Outcome o = RunSweep(all);
  const auto lines = Lines(o.out);
  EXPECT_EQ(lines.size(), 2u) << o.err;
  if (lines.size() != 2) return {};
  // The reasons hold no comma, so the line splits plainly.
  const auto fields = Fields(lines[1]);
  EXPECT_EQ(fields.size(), 17u) << lines[1];
  if (fields.size() != 17) return {};
  return {fields[kStatusColumn], fields[kWarningsColumn]};
}

TEST(DiagnosisTest, AFailedCaseSaysWhichInputCausedIt) {
  struct Case {
    std::vector<std::string> args;
    std::string status;
  };
  const std::string invalid = "Invalid floating point operation: ";
  const std::vector<Case> cases = {
      {{"--vary", "L=55"},
       invalid + "the bead (L = 55 mm) is not narrower than the coater rod radius R2 (50 mm): "
                 "that circle does not reach the meniscus"},
      {{"--R1", "30", "--R2", "300", "--vary", "L=40"},
       invalid + "the bead (L = 40 mm) is not narrower than the roll radius R1 (30 mm): that "
                 "circle does not reach the meniscus"},
      {{"--unit", "cm", "--vary", "L=5.5"},
       invalid + "the bead (L = 5.5 cm) is not narrower than the coater rod radius R2 (5 cm): "
                 "that circle does not reach the meniscus"},
      {{"--vary", "H0=0"}, "Floating point division by zero: the minimum gap H0 is zero"},
      {{"--vary", "U=0"}, invalid + "the film speed U is zero"},
      {{"--vary", "mu=0"}, invalid + "the viscosity is zero"},
      {{"--vary", "L=0.004"},
       invalid + "the bead (L = 0.004 mm) is narrower than one grid step (0.01 mm): no pressure "
                 "builds up"},
      {{"--vary", "L=0.0149"},
       invalid + "the bead (L = 0.0149 mm) spans a single grid cell: the pressure iteration "
                 "needs two (a bead of at least 0.015 mm)"},
      // 1e-21 cm beside 10 cm is below half a unit of the last place of the 64-bit mantissa
      // (2^-60 cm); 1e-16 cm is above it but below that of 100,000 cm.
      {{"--vary", "H0=1e-20"},
       "Floating point division by zero: the minimum gap H0 (1E-20 mm) vanishes beside the roll "
       "radius R1: H0 + R1 rounds to R1 in the run's arithmetic and leaves no gap at the nip"},
      {{"--R2", "1e6", "--vary", "H0=1e-15"},
       "Floating point division by zero: the minimum gap H0 (1E-15 mm) vanishes beside the "
       "coater rod radius R2: H0 + R2 rounds to R2 in the run's arithmetic and leaves no gap at "
       "the nip"},
      {{"--vary", "R2=-50"},
       "The pressure iteration did not find a sign change of the end pressure in 10000 passes: "
       "the coater rod radius R2 (-50 mm) is negative: the circle bends away and the gap closes "
       "inside the bead"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OneCase(c.args).first, c.status) << c.args.back();
  }
}

TEST(DiagnosisTest, AnAnswerNotToBeTrustedIsWarnedOfWithoutChangingTheRun) {
  struct Case {
    std::vector<std::string> args;
    std::string warning;  // the start of the warnings field; empty for none
  };
  const std::vector<Case> cases = {
      {{"--vary", "H0=0.1"}, ""},
      {{"--vary", "H0=-0.0001"}, "the gap is negative (H0 = -0.0001 mm): the rod cuts into"},
      {{"--U", "-4", "--vary", "mu=-50"}, "film speed and viscosity are both negative"},
      {{"--vary", "H0=0.001"}, "the grid is too coarse for the nip: Hp is off by about -0.7"},
  };
  for (const auto& c : cases) {
    const auto [status, warnings] = OneCase(c.args);
    EXPECT_EQ(status, "ok") << c.args.back();
    EXPECT_EQ(warnings.substr(0, c.warning.size()), c.warning) << c.args.back();
    if (c.warning.empty()) {
      EXPECT_EQ(warnings, "");
    }

    // A single run says the same on standard error and still completes.
    const orvane::test::TempDir dir;
    std::vector<std::string> single = {"--decimal-separator", ".", "--out", dir.File("r.txt")};
    single.push_back("--" + c.args.back().substr(0, c.args.back().find('=')));
    single.push_back(c.args.back().substr(c.args.back().find('=') + 1));
    if (c.args.size() > 2) single.insert(single.end(), c.args.begin(), c.args.begin() + 2);
    const Outcome o = RunSingleCli(single);
    EXPECT_EQ(o.status, 0) << c.args.back();
    const std::string prefix = "orvane-cli: warning: " + c.warning;
    EXPECT_EQ(o.err.substr(0, c.warning.empty() ? 0 : prefix.size()),
              c.warning.empty() ? "" : prefix)
        << o.err;
    EXPECT_EQ(Lines(o.out).size(), 5u);  // the summary and the load
  }
}

TEST(DiagnosisTest, TargetRefusesInputsThatNoGapCanRunBeforeItsFirstRun) {
  // A single run with these inputs fails with status 4, and so does the search.
  const Outcome o = RunTarget({"--decimal-separator", ".", "--hp", "0.06", "--L", "55"});
  EXPECT_EQ(o.status, 4);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err,
            "orvane-cli: no gap can run with these inputs: the bead (L = 55 mm) is not narrower "
            "than the coater rod radius R2 (50 mm): that circle does not reach the meniscus\n");
  // A typo in a fixed input is bad usage, found before the first run.
  const Outcome refused = RunTarget({"--decimal-separator", ".", "--hp", "0.06", "--U", "x"});
  EXPECT_EQ(refused.status, 64);
  EXPECT_EQ(refused.err, "orvane-cli: --U 'x' is not a number (see orvane-cli target --help)\n");
}

// Limits the inputs decide are found before the first run, in the words a run gives; a typo
// in a fixed input of a study is bad usage before any case.
TEST(DiagnosisTest, FailuresTheInputsDecideAreFoundBeforeAnyRun) {
  const Outcome bead = RunTarget({"--decimal-separator", ".", "--hp", "0.06", "--L", "0.008"});
  EXPECT_EQ(bead.status, 4);
  EXPECT_EQ(bead.err,
            "orvane-cli: no gap can run with these inputs: the bead (L = 0.008 mm) spans a "
            "single grid cell: the pressure iteration needs two (a bead of at least 0.015 mm)\n");
  const Outcome speed = RunTarget({"--decimal-separator", ".", "--hp", "0.06", "--U", "0"});
  EXPECT_EQ(speed.status, 4);
  // A range whose largest gap vanishes beside a radius; one whose smallest alone does searches.
  const Outcome gap = RunTarget(
      {"--decimal-separator", ".", "--hp", "0.06", "--H0-from", "1e-22", "--H0-to", "1e-20"});
  EXPECT_EQ(gap.status, 4);
  EXPECT_EQ(gap.err,
            "orvane-cli: no gap can run with these inputs: the minimum gap H0 (1E-20 mm) vanishes "
            "beside the roll radius R1: H0 + R1 rounds to R1 in the run's arithmetic and leaves "
            "no gap at the nip\n");
  EXPECT_EQ(RunTarget({"--decimal-separator", ".", "--hp", "0.06", "--H0-from", "1e-20"})
                .err.find("no gap can run"),
            std::string::npos);
  const Outcome typo = RunSweep({"--decimal-separator", ".", "--vary", "U=1,2", "--H0", "abc"});
  EXPECT_EQ(typo.status, 64);
  EXPECT_EQ(typo.out, "");
  EXPECT_EQ(typo.err, "orvane-cli: --H0 'abc' is not a number (see orvane-cli sweep --help)\n");
}

TEST(DiagnosisTest, TheSummaryIsMachineDataWhateverTheDecimalSymbol) {
  const Outcome comma = RunSweep(
      {"--decimal-separator", ",", "--vary", "U=2,5;4", "--unit", "cm", "--L", "4", "--csv", "-"});
  ASSERT_EQ(comma.status, 0) << comma.err;
  const auto lines = Lines(comma.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 60), "case,L (cm),H0 (cm),R1 (cm),R2 (cm),U (cm/s),mu (Pa.s),N,pas");
  EXPECT_NE(lines[0].find(",Q (cm2/s),Hp (cm),Hp/H0 (-),Pmax (Pa),x(Pmax) (cm),"),
            std::string::npos);
  // Typed texts with their decimal symbol written '.', the defaults of the cm unit alike.
  EXPECT_EQ(lines[1].substr(0, 24), "1,4,0.01,10,5,2.5,50.0,4");
  EXPECT_EQ(lines[2].substr(0, 22), "2,4,0.01,10,5,4,50.0,4");
  EXPECT_EQ(Fields(lines[1]).size(), 17u);
}

}  // namespace
}  // namespace orvane::cli::test
