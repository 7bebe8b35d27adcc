#!/usr/bin/env bash
# Builds the command line and the benchmark optimised, then prints the benchmark's table.
# Arguments go to wexplakard-bench, e.g.: bash bench/run.sh --sizes 500,2000 --runs 3
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DWEX_BUILD_TESTS=OFF -DWEX_BUILD_GUI=OFF >/dev/null
cmake --build build-bench -j "$(nproc 2>/dev/null || echo 2)" --target wexplakard-bench
build-bench/bench/wexplakard-bench "$@"
