#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang in their own build folder, replays every stored input (seeds
# and earlier findings) of each target, then fuzzes each for a bounded number of runs.
#   fuzz_read_document       the document reader, once per input (small seeds, the format's dictionary)
#   fuzz_roundtrip_document  what the reader accepts, written and read back until stable
#   fuzz_settings            the ini reader and writer and the recent-files history
#   fuzz_differential_document  the reader against the former reader kept under tests/reference
#   fuzz_recovery_info       the description of a recovery copy (any bytes a stranger may leave)
# FUZZ_RUNS and FUZZ_SECONDS bound the fuzzing of each target (FUZZ_RUNS=0: replay only);
# FUZZ_BUILD_DIR names the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: the fuzz targets are not built"
  exit 0
fi
build=${FUZZ_BUILD_DIR:-build-fuzz}
# Line tables are all a finding's stack needs; lld links the targets quickly.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXORIA_BUILD_FUZZ=ON \
  -DHEXORIA_BUILD_UI=OFF -DHEXORIA_BUILD_BENCH=OFF -DHEXORIA_SANITIZE=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
cmake --build "$build" --target fuzz_read_document fuzz_roundtrip_document fuzz_settings fuzz_differential_document \
  fuzz_recovery_info
common=(-malloc_limit_mb=64 -rss_limit_mb=2560 -timeout=25)
document=("${common[@]}" -dict=tests/fuzz/document.dict)
# target, its options, its stored corpora (the first one receives nothing: fuzzing writes to a scratch folder)
run() {
  local target=$1 max_len=$2
  shift 2
  local fuzzer="$build/tests/fuzz/$target" options=()
  case $target in
    fuzz_settings | fuzz_recovery_info) options=("${common[@]}") ;;
    *) options=("${document[@]}") ;;
  esac
  local corpora=()
  for dir in "$@"; do [[ -d $dir ]] && corpora+=("$dir"); done
  echo "Replaying ${corpora[*]} through $target"
  "$fuzzer" "${options[@]}" -runs=0 "${corpora[@]}"
  if [[ ${FUZZ_RUNS:-2000} != 0 ]]; then
    local work
    work=$(mktemp -d)
    echo "Fuzzing $target for at most ${FUZZ_RUNS:-2000} runs"
    "$fuzzer" "${options[@]}" -max_len="$max_len" -runs="${FUZZ_RUNS:-2000}" -max_total_time="${FUZZ_SECONDS:-60}" \
      -artifact_prefix="$work/" "$work" "${corpora[@]}"
    rm -rf "$work"
  fi
}
run fuzz_read_document 32768 tests/fuzz/corpus-read tests/fuzz/corpus
run fuzz_roundtrip_document 65536 tests/fuzz/corpus-roundtrip tests/fuzz/corpus-read tests/fuzz/corpus
run fuzz_settings 8192 tests/fuzz/corpus-settings
run fuzz_differential_document 32768 tests/fuzz/corpus-differential tests/fuzz/corpus-read tests/fuzz/corpus
run fuzz_recovery_info 4096 tests/fuzz/corpus-recovery
