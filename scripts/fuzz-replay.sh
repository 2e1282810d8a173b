#!/usr/bin/env bash
# Builds the document reader's fuzz target with clang in its own build folder, replays every stored
# input (seeds and earlier findings) and then fuzzes for a bounded number of runs.
# FUZZ_RUNS and FUZZ_SECONDS bound the fuzzing; FUZZ_BUILD_DIR names the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: the fuzz target is not built"
  exit 0
fi
build=${FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXORIA_BUILD_FUZZ=ON \
  -DHEXORIA_BUILD_UI=OFF -DHEXORIA_BUILD_BENCH=OFF -DHEXORIA_SANITIZE=OFF >/dev/null
cmake --build "$build" --target fuzz_read_document
fuzzer="$build/tests/fuzz/fuzz_read_document"
options=(-malloc_limit_mb=64 -rss_limit_mb=2560 -timeout=25 -dict=tests/fuzz/document.dict)
echo "Replaying tests/fuzz/corpus"
"$fuzzer" "${options[@]}" -runs=0 tests/fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Fuzzing for at most ${FUZZ_RUNS:-5000} runs"
"$fuzzer" "${options[@]}" -runs="${FUZZ_RUNS:-5000}" -max_total_time="${FUZZ_SECONDS:-150}" \
  -artifact_prefix="$work/" "$work" tests/fuzz/corpus
