#include <benchmark/benchmark.h>

#include "charts/RunCharts.h"
#include "explorer/ExplorerRun.h"
#include "run/RunSequence.h"

namespace {

// What the explorer does after a changed input, up to the point of drawing: the case on the
// worker (read, solve, derive, grid-error estimate and warnings) and the series of every chart.
void BM_ExplorerRecomputeAndSeries(benchmark::State& bench) {
  const auto inputs = orvane::run::StartUpInputs();
  for (auto _ : bench) {
    const auto result = orvane::explorer::RunCase(inputs, '.');
    if (!result.ok) bench.SkipWithError("case failed");
    const auto figure = orvane::charts::RunFigure(result.state);
    benchmark::DoNotOptimize(figure.panels.data());
  }
}

// What the worker does next, while the case is already shown: its grid-converged answers.
void BM_ExplorerConvergedValues(benchmark::State& bench) {
  const auto plain = orvane::explorer::RunCase(orvane::run::StartUpInputs(), '.');
  for (auto _ : bench) {
    const auto converged = orvane::explorer::ConvergeCase(plain);
    if (converged.status != orvane::explorer::ConvergedCase::Status::kDone) {
      bench.SkipWithError("converging failed");
    }
    benchmark::DoNotOptimize(converged.grids.converged.data());
  }
}

}  // namespace

BENCHMARK(BM_ExplorerRecomputeAndSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplorerConvergedValues)->Unit(benchmark::kMillisecond);
