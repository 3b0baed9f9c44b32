#pragma once

#include <cstdint>
#include <optional>

#include "charts/ChartData.h"
#include "charts/PowerLawGap.h"
#include "solver/CalculationState.h"

// The flow in the bead as streamlines over its real shape. The stream function at a grid
// point is the velocity profile across the gap integrated from the film,
//   psi(eta) = H (U (eta - eta^2/2) - K (eta^2/2 - eta^3/3)),  K = H^2 dP/dx / (2 mu),
// with eta the height above the film over H; it is 0 on the film and the flow rate Q on the
// rod. Where the pressure drives liquid back along the rod, psi rises above Q inside the gap:
// the liquid between the dividing streamline (psi = Q, off the rod) and the rod turns round.
// A power-law liquid's profile has its own closed form (charts/PowerLawGap).
namespace orvane::charts {

struct StreamColumn {
  double x = 0.0;      // cm
  double yFilm = 0.0;  // height of the film (roll surface) above the nip's film level, cm
  double h = 0.0;      // gap, cm
  double k = 0.0;      // pressure-driven part of the profile, cm/s
  double u = 0.0;      // film speed, cm/s
  std::optional<PowerLawGap> powerLaw;  // the profile instead of k's parabola, for n != 1
  double Psi(double eta) const;
  // Height fraction where the velocity changes sign (1 where it never does).
  double TurningEta() const;
};

// The column of grid point i of a finished run.
StreamColumn ColumnAt(const solver::CalculationState& state, std::int32_t i);

// Height fraction in [low, high] where psi takes `level`, psi being monotonic there.
double EtaOfLevel(const StreamColumn& column, double level, double low, double high);

// Roll and rod surfaces, streamlines of the liquid that passes the nip (a note instead where
// that layer is too thin to draw apart from the film), the dividing streamline and the turning
// liquid. A note replaces the lines when the run's film speed or viscosity is not positive.
Panel StreamlinePanel(const solver::CalculationState& state);

}  // namespace orvane::charts
