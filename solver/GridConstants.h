#pragma once

#include <cstdint>

namespace orvane::solver {

// Grid spacing along x in cm, held as the extended value nearest to 0.001: the grid positions
// and N depend on its last bits (X[0] for L = 4 cm is 2^-62, not 0).
inline constexpr long double kGridStep = 0.001L;

// Largest grid index a run accepts on the standard grid. It bounds the bead width at about
// 100 cm (1000 mm) and keeps the grid arrays (about 16 MB) and the result file (about 11 MB)
// reasonable; a run at this width takes about half a second.
inline constexpr std::int32_t kMaxGridIndex = 100000;

// Finest grid a solve accepts, as a divisor of kGridStep. Grid studies halve the step a few
// times; memory grows with the divisor (about 13 MB per 100,000 points).
inline constexpr std::int32_t kMaxRefinement = 64;

// Safety net on the stepping phase. For Mu*U > 0 and positive gaps the stepping phase ends
// once 100 * (2*Hp/H0 - 1) passes have run, where 2*Hp is an H^-3 weighted mean of the grid
// gaps; that mean stays below 25 * H0 for N <= kMaxGridIndex, so about 2,500 passes at most.
// Inputs that reach the limit (a negative gap, say) take under a minute at the widest bead.
inline constexpr std::int64_t kMaxSteppingPasses = 10000;

}  // namespace orvane::solver
