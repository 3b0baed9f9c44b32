#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "charts/ChartData.h"
#include "solver/CalculationState.h"

// The charts of one finished run, in the run's unit (mm or cm, Pa). Every builder reads the
// grid 0..N of the state and at most about a thousand points of it.
namespace orvane::charts {

// p(x) along the bead with the maximum pressure marked and labelled.
Panel PressurePanel(const solver::CalculationState& state);

// H(x) on a logarithmic axis, so that the nip (H0) reads as well as the meniscus.
Panel GapPanel(const solver::CalculationState& state);

// The velocity profile across the gap at the given grid indices (clamped to 0..N).
Panel VelocityAcrossGapPanel(const solver::CalculationState& state,
                             const std::vector<std::int32_t>& indices);

// The velocity along the bead at several heights in the gap.
Panel VelocityAlongBeadPanel(const solver::CalculationState& state);

// A chart of a run as every front-end shows it: the explorer's tab and the figure's panel.
struct RunChart {
  const char* name;        // short, for file names: "explorer-" + name + ".png"
  const char* title;       // the explorer's tab
  const char* objectName;  // the explorer's chart view, as tests and style sheets find it
  // The profiles across the gap are drawn at `profiles` (grid indices); the other charts do
  // not read it. The explorer chooses one place with a slider, the figure its default places.
  bool choosesProfiles;
  Panel (*build)(const solver::CalculationState& state, const std::vector<std::int32_t>& profiles);
};

// Every chart of a run, the flow field included, in the order of the figure and the tabs.
extern const std::array<RunChart, 5> kRunCharts;

// All charts of a run in one figure.
Figure RunFigure(const solver::CalculationState& state);

}  // namespace orvane::charts
