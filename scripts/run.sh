#!/usr/bin/env bash
# Installs what building and running need, builds the programs (no tests, no benchmark), and
# starts the program. Without a display it says so and runs the command-line runner on the
# start-up inputs instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_BUILD_TESTS=OFF \
  -DORVANE_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]] && [[ -x build/app/orvane-coater ]]; then
  exec build/app/orvane-coater
fi
echo "No display found: running orvane-cli on the start-up inputs instead (writes result.txt)."
exec build/cli/orvane-cli --out result.txt
