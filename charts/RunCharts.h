#pragma once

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

// All charts of a run, the flow field included.
Figure RunFigure(const solver::CalculationState& state);

}  // namespace orvane::charts
