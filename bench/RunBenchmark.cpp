#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/RunSequence.h"
#include "app/SilentPlatform.h"

namespace {

// One whole run (read, solve, derive, write the file) for the given bead width and rod radius
// in mm; the rest are the start-up inputs.
void WholeRun(benchmark::State& bench, const char* beadWidthMm, const char* rodRadiusMm) {
  auto inputs = orvane::app::StartUpInputs();
  inputs.fields[0] = beadWidthMm;
  inputs.fields[3] = rodRadiusMm;
  inputs.saveFileName = (std::filesystem::temp_directory_path() / "orvane-bench.txt").string();
  orvane::app::SilentPlatform platform;
  for (auto _ : bench) {
    orvane::solver::CalculationState state;
    const auto result = orvane::app::RunCalculation(state, inputs, '.', platform);
    if (result.outcome != orvane::app::RunOutcome::kComplete) bench.SkipWithError("run failed");
    benchmark::DoNotOptimize(state.Q);
  }
}

void BM_StartUpRun(benchmark::State& bench) {
  WholeRun(bench, "40.0", "50.0");
}
// A 60 mm bead does not fit under the 50 mm start-up rod, so this case uses a 100 mm rod.
void BM_Width60mmRun(benchmark::State& bench) {
  WholeRun(bench, "60.0", "100.0");
}

BENCHMARK(BM_StartUpRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Width60mmRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
