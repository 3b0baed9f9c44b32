#include "solver/Grid.h"

#include <cmath>

#include "solver/SolverErrors.h"

namespace orvane::solver {

long double GridSpacing(const SolverSettings& settings) {
  return kGridStep / static_cast<long double>(settings.refinement);
}

// The standard grid integrates with the double nearest to -0.001 toward the meniscus; a refined
// grid derives its step from the grid step the same way.
static_assert(static_cast<double>(-kGridStep) == -0.001);

double IntegrationStep(const SolverSettings& settings) {
  return static_cast<double>(-GridSpacing(settings));
}

std::optional<std::int32_t> GridLastIndex(double l, long double step) {
  const long double ratio = std::nearbyint(static_cast<long double>(l) / step);
  if (!(ratio >= -2147483648.0L && ratio <= 2147483647.0L)) return std::nullopt;
  return static_cast<std::int32_t>(ratio);
}

std::optional<std::int32_t> FittingGridIndex(double l, const SolverSettings& settings) {
  // A negative width is refused even when it rounds to the empty grid (down to -0.0005 cm).
  if (std::signbit(l)) return std::nullopt;
  const auto n = GridLastIndex(l, GridSpacing(settings));
  const std::int64_t limit = std::int64_t{kMaxGridIndex} * settings.refinement;
  if (!n || *n < 0 || *n > limit) return std::nullopt;
  return n;
}

}  // namespace orvane::solver
