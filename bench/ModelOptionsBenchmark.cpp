#include <benchmark/benchmark.h>

#include <filesystem>

#include "run/RunCase.h"

namespace {

// A whole run at the start-up inputs with all three model options: a shear-thinning liquid of
// flow index n, the meniscus's pull (30 mN/m) and a 10 mm cover of 5 MPa. The explorer stays
// live while this takes well under its budget.
void RunAllOptions(benchmark::State& bench, double n) {
  orvane::run::RunRequest request{orvane::run::StartUpInputs(), '.'};
  request.inputs.saveFileName =
      (std::filesystem::temp_directory_path() / "orvane-bench-options.txt").string();
  request.model.flowIndex = n;
  request.model.surfaceTension = 30.0;
  request.model.coverModulus = 5.0;
  request.model.coverThickness = 1.0;  // cm
  for (auto _ : bench) {
    const auto run = orvane::run::RunCase(request);
    if (!run.Finished()) bench.SkipWithError("run failed");
    benchmark::DoNotOptimize(run.state.results.Q);
  }
}

// n = 0.5: 1/n is whole, so the liquid's powers are products.
void BM_StartUpRunAllOptions(benchmark::State& bench) {
  RunAllOptions(bench, 0.5);
}

// n = 0.45: 1/n is neither whole nor half, so every power is a power.
void BM_StartUpRunOptionsAnyFlowIndex(benchmark::State& bench) {
  RunAllOptions(bench, 0.45);
}

BENCHMARK(BM_StartUpRunAllOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpRunOptionsAnyFlowIndex)->Unit(benchmark::kMillisecond);

}  // namespace
