#!/usr/bin/env bash
# Builds everything and runs every test. Warnings are errors here (ORVANE_WERROR), as in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
# The tests and the benchmark are named: a build folder that scripts/run.sh made has them off.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR=ON -DORVANE_BUILD_TESTS=ON \
  -DORVANE_BUILD_BENCH=ON
cmake --build build -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
