#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with scripts/build-deb.sh and checks it with check_package.sh. The package,
# the build's log (FOLDER/build.log, whose last lines are shown when the build fails) and the check's
# scratch files are left in FOLDER.
# Usage: build_and_check_package.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
folder=$1
mkdir -p "$folder"
rm -f "$folder"/orma-hexoria_*.deb
# The package is built anew from a fresh copy of the tree on every run, through ccache, which
# compiles again only what changed. The compiler's arguments and the unity build's sources name the
# copy's absolute path, so the copy is made at one fixed place in the user's cache folder, the same
# for every clone and work tree; a lock keeps two test runs from using it at once.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/orma-hexoria
work=$cache/deb-check
mkdir -p "$work"
exec 8>"$cache/deb-check.lock"
flock 8
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  # (named here: debhelper gives the build a HOME of its own inside the copy)
  CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
  CCACHE_BASEDIR=$work/orma-hexoria
  export CCACHE_DIR CCACHE_BASEDIR
fi
if ! DEB_BUILD_DIR=$work bash scripts/build-deb.sh >"$folder/build.log" 2>&1; then
  tail -n 60 "$folder/build.log"
  echo "The Debian package was not built (its log: $folder/build.log)"
  exit 1
fi
cp "$work"/orma-hexoria_*.deb "$folder"/
echo "The Debian package was built (its log: $folder/build.log)"
bash tests/install/check_package.sh "$folder"/orma-hexoria_*.deb "$folder/check"
