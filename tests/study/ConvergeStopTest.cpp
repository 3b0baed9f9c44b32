#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "solver/CalculationState.h"
#include "study/GridConvergence.h"
#include "tests/support/StartUpState.h"

// A stop asked for during a convergence study ends it: the legacy solve shows the observer its
// passes, the solve with model options only the state before each fine grid, so such a study
// ends before its next grid and never runs one after the stop.
namespace orvane::study {
namespace {

struct Stop {};

TEST(ConvergeStopTest, AStudyWithOptionsStopsBeforeItsNextGrid) {
  struct Case {
    const char* name;
    solver::ModelOptions model;
  };
  const Case cases[] = {
      {"power law", {0.6, {}, {}, {}}},
      {"meniscus", {{}, 30.0, {}, {}}},
      {"cover", {{}, {}, 5.0, 0.2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    solver::CalculationState state = orvane::test::StartUpState();
    state.L = 0.4;  // a 4 mm bead: a quick solve
    state.Model = c.model;
    std::vector<std::int32_t> seen;
    const GridConvergence whole = ConvergeOnGrids(
        state, [&](const solver::CalculationState& s) { seen.push_back(s.Settings.refinement); });
    EXPECT_EQ(seen, whole.refinements);
    for (const std::size_t stopAt : {std::size_t{1}, std::size_t{3}}) {
      std::size_t looks = 0;
      const auto stop = [&](const solver::CalculationState&) {
        if (++looks == stopAt) throw Stop{};
      };
      EXPECT_THROW(ConvergeOnGrids(state, stop), Stop);
      EXPECT_EQ(looks, stopAt);
    }
  }
}

}  // namespace
}  // namespace orvane::study
