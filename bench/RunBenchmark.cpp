#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "report/ResultColumns.h"
#include "run/RunSequence.h"
#include "solver/DeriveProfiles.h"
#include "solver/SolvePressure.h"

namespace {

// The start-up inputs with the given bead width and rod radius in mm.
orvane::run::WindowInputs Inputs(const char* beadWidthMm, const char* rodRadiusMm) {
  auto inputs = orvane::run::StartUpInputs();
  inputs.fields[0] = beadWidthMm;
  inputs.fields[3] = rodRadiusMm;
  inputs.saveFileName = (std::filesystem::temp_directory_path() / "orvane-bench.txt").string();
  return inputs;
}

// One whole run: read, solve, derive, write the file.
void WholeRun(benchmark::State& bench, const char* beadWidthMm, const char* rodRadiusMm) {
  const auto inputs = Inputs(beadWidthMm, rodRadiusMm);
  orvane::run::Notifier silent;
  for (auto _ : bench) {
    orvane::solver::CalculationState state;
    const auto result = orvane::run::RunCalculation(state, inputs, '.', silent);
    if (result.outcome != orvane::run::RunOutcome::kComplete) bench.SkipWithError("run failed");
    benchmark::DoNotOptimize(state.results.Q);
  }
}

// The two solver stages alone, on a state that has seen the inputs once, as a study's run does.
void SolveAlone(benchmark::State& bench, const char* beadWidthMm, const char* rodRadiusMm) {
  orvane::solver::CalculationState state;
  orvane::run::Notifier silent;
  orvane::run::RunCalculation(state, Inputs(beadWidthMm, rodRadiusMm), '.', silent);
  for (auto _ : bench) {
    orvane::solver::SolvePressure(state);
    orvane::solver::DeriveProfiles(state);
    benchmark::DoNotOptimize(state.results.Q);
  }
}

// The table lines of a solved state formatted into one buffer, without the file: the number
// forms' share of a run.
void TableText(benchmark::State& bench, const char* beadWidthMm, const char* rodRadiusMm) {
  orvane::solver::CalculationState state;
  orvane::run::Notifier silent;
  orvane::run::RunCalculation(state, Inputs(beadWidthMm, rodRadiusMm), '.', silent);
  std::string text;
  for (auto _ : bench) {
    text.clear();
    for (std::int32_t i = 0; i <= state.N; ++i)
      orvane::report::AppendTableLine(text, state, i, '.');
    benchmark::DoNotOptimize(text.data());
  }
}

// A 60 mm bead does not fit under the 50 mm start-up rod, so that case uses a 100 mm rod.
void BM_StartUpRun(benchmark::State& bench) {
  WholeRun(bench, "40.0", "50.0");
}
void BM_Width60mmRun(benchmark::State& bench) {
  WholeRun(bench, "60.0", "100.0");
}
void BM_StartUpSolve(benchmark::State& bench) {
  SolveAlone(bench, "40.0", "50.0");
}
void BM_Width60mmSolve(benchmark::State& bench) {
  SolveAlone(bench, "60.0", "100.0");
}
void BM_StartUpTableText(benchmark::State& bench) {
  TableText(bench, "40.0", "50.0");
}

BENCHMARK(BM_StartUpRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Width60mmRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Width60mmSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpTableText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
