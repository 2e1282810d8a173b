#!/usr/bin/env bash
# Builds the planner with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEXORIA_SANITIZE=ON
cmake --build "$build"
# The document reader's fuzz target (clang, its own build folder): replay the corpus, then a short run.
bash scripts/fuzz-replay.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
