#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (dpkg-buildpackage -us -uc -b) from a copy of the source tree, so that the
# work tree stays as it was and the package lands in the build folder rather than in the folder
# above the work tree: build-deb/orma-hexoria_VERSION_ARCH.deb (DEB_BUILD_DIR names another folder).
# The files the copy takes are those git tracks or would track (changes not yet committed included).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
out=${DEB_BUILD_DIR:-build-deb}
mkdir -p "$out"
out=$(cd "$out" && pwd)
src=$out/orma-hexoria
rm -rf "$src"
mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # (a file deleted but not yet committed is listed and missing: skipped)
  git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$src"
else
  tar --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$src"
fi
rm -f "$out"/orma-hexoria_*.deb "$out"/orma-hexoria-dbgsym_*.deb "$out"/orma-hexoria_*.buildinfo \
  "$out"/orma-hexoria_*.changes
jobs=$(nproc)
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b)
ls "$out"/orma-hexoria_*.deb
