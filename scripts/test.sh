#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the planner with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build-test}
# Benchmarks are measured in a release build of their own; the sanitizer build leaves them out.
# clang compiles the unoptimised sanitizer build in half the time g++ takes; line tables are all the
# debug information a sanitizer's report needs; lld links the test programs in a fraction of the
# time the default linker takes; precompiled headers parse Qt once.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt"; then
  echo "$build was configured with another compiler: configuring it anew"
  rm -rf "$build"
fi
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEXORIA_SANITIZE=ON \
  -DHEXORIA_BUILD_BENCH=OFF -DHEXORIA_PCH=ON -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
cmake --build "$build"
# The fuzz targets (clang, their own build folder: replay every stored input, then a short run) go
# alongside the tests; their output is shown once both are done.
fuzz_log=$(mktemp)
bash scripts/fuzz-replay.sh >"$fuzz_log" 2>&1 &
fuzz_pid=$!
export QT_QPA_PLATFORM=offscreen
ctest_status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || ctest_status=$?
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat "$fuzz_log"
rm -f "$fuzz_log"
if [ "$fuzz_status" -ne 0 ]; then echo "The fuzz targets failed (status $fuzz_status)"; fi
if [ "$ctest_status" -ne 0 ] || [ "$fuzz_status" -ne 0 ]; then exit 1; fi
