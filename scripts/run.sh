#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the planner and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build"
if [ -x "$build/src/app/orma-hexoria" ]; then
  exec "$build/src/app/orma-hexoria" "$@"
fi
exec "$build/src/app/orma-hexoria-cli" show
