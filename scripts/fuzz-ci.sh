#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on a copy of its
# seed corpus; a crash, a failed check or a hang fails the script.
#   FUZZ_SECONDS  seconds per target (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test

seconds=${FUZZ_SECONDS:-60}
targets=(number_input number_forms whole_run result_reader)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DORVANE_FUZZ=ON -DORVANE_BUILD_GUI=OFF -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/artifacts
for t in "${targets[@]}"; do
  cp -r "fuzz/corpus/$t" "$work/$t"
  echo "== fuzz_$t for ${seconds}s"
  # A single whole run is bounded to a few hundred grid points inside the target, so even a
  # run that reaches the stepping-pass limit stays well inside the timeout.
  # -print_funcs=0: naming a newly covered function starts the symbolizer, whose pipes then
  # stay open in the process and would look like a descriptor left open by a run.
  "build-fuzz/fuzz/fuzz_$t" "$work/$t" -max_total_time="$seconds" -timeout=30 -print_funcs=0 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t-" \
    2> "$work/$t.log" || { tail -n 60 "$work/$t.log"; exit 1; }
  grep -E '^(Done|stat::number_of_executed_units)' "$work/$t.log"
done
