#pragma once

#include "cli/PlotData.h"
#include "solver/CalculationState.h"

namespace orvane::cli {

// A finished run drawn: pressure and gap along the bead, velocity profiles across the gap at
// several places (backflow shows as negative velocities near the meniscus) and the velocity
// along the bead at fixed heights. Lengths in the run's unit.
Figure RunFigure(const solver::CalculationState& state);

}  // namespace orvane::cli
