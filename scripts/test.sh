#!/usr/bin/env bash
# Builds the planner with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEXORIA_SANITIZE=ON
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
if [ -x "$build/tests/fuzz/fuzz_read_document" ]; then
  bash scripts/fuzz-replay.sh "$build"
fi
