#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the planner and starts it. Only the two programs are built (no tests, no benchmarks), so
# that a new user's first window comes as soon as it can.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --build
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXORIA_BUILD_TESTS=OFF -DHEXORIA_BUILD_BENCH=OFF
cmake --build "$build" --target orma-hexoria orma-hexoria-cli
if [ -x "$build/src/app/orma-hexoria" ]; then
  exec "$build/src/app/orma-hexoria" "$@"
fi
exec "$build/src/app/orma-hexoria-cli" show
