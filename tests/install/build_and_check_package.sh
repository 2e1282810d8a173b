#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into FOLDER with scripts/build-deb.sh and checks it with check_package.sh.
# The build's own output goes to FOLDER/build.log; its last lines are shown when it fails.
# Usage: build_and_check_package.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
folder=$1
mkdir -p "$folder"
# The package is built anew from a fresh copy of the tree on every run; ccache (kept in the user's
# cache folder) compiles again only what changed. The compiler's arguments name the copy's absolute
# path, which differs between clones: relative to CCACHE_BASEDIR they agree.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  CCACHE_BASEDIR=$(cd "$folder" && pwd)/orma-hexoria
  # (named here: debhelper gives the build a HOME of its own inside the copy)
  CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
  export CCACHE_BASEDIR CCACHE_DIR
fi
if ! DEB_BUILD_DIR=$folder bash scripts/build-deb.sh >"$folder/build.log" 2>&1; then
  tail -n 60 "$folder/build.log"
  echo "The Debian package was not built (its log: $folder/build.log)"
  exit 1
fi
echo "The Debian package was built (its log: $folder/build.log)"
bash tests/install/check_package.sh "$folder"/orma-hexoria_*.deb "$folder/check"
