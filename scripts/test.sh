#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the planner with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test; builds
# the Debian package and checks it alongside.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build-test}
# The Debian package is built from a copy of the tree (an optimised build of the two
# programs only, see debian/rules) and checked, alongside the test build and the tests; its output is
# shown once the tests are done. PACKAGE_CHECK=0 leaves it out.
package_dir=${DEB_BUILD_DIR:-build-deb}
package_log=$(mktemp)
package_pid=
if [ "${PACKAGE_CHECK:-1}" != 0 ]; then
  # (a process group of its own, so that a failed test build ends the package build with it)
  setsid bash tests/install/build_and_check_package.sh "$package_dir" >"$package_log" 2>&1 &
  package_pid=$!
  trap 'if [ -n "$package_pid" ]; then kill -- "-$package_pid" 2>/dev/null || true; fi' EXIT
fi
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
package_status=0
if [ -n "$package_pid" ]; then
  wait "$package_pid" || package_status=$?
  package_pid=
  cat "$package_log"
  if [ "$package_status" -ne 0 ]; then echo "The Debian package check failed (status $package_status)"; fi
fi
rm -f "$package_log"
if [ "$ctest_status" -ne 0 ] || [ "$fuzz_status" -ne 0 ] || [ "$package_status" -ne 0 ]; then exit 1; fi
