#include <benchmark/benchmark.h>

#include "app/RunSequence.h"
#include "charts/RunCharts.h"
#include "explorer/ExplorerRun.h"

namespace {

// What the explorer does after a changed input, up to the point of drawing: the case on the
// worker (read, solve, derive, grid-error estimate and warnings) and the series of every chart.
void BM_ExplorerRecomputeAndSeries(benchmark::State& bench) {
  const auto inputs = orvane::app::StartUpInputs();
  for (auto _ : bench) {
    const auto result = orvane::explorer::RunCase(inputs, '.');
    if (!result.ok) bench.SkipWithError("case failed");
    const auto figure = orvane::charts::RunFigure(result.state);
    benchmark::DoNotOptimize(figure.panels.data());
  }
}

}  // namespace

BENCHMARK(BM_ExplorerRecomputeAndSeries)->Unit(benchmark::kMillisecond);
