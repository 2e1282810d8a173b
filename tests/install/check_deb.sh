#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the build folder with CPack into a scratch folder and checks its
# control data (name, version, dependencies found by dpkg-shlibdeps) and its files.
# Usage: check_deb.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
cpack=${CPACK_COMMAND:-cpack}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/install-deps.sh installs it)"
done

rm -rf "$scratch"
mkdir -p "$scratch"
# The package is built with gzip instead of its own xz: five times quicker on a sanitizer build's
# large programs, and nothing checked here depends on the compression.
(cd "$build" && "$cpack" -G DEB -B "$scratch" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$scratch/orma-hexoria_1.18_amd64.deb
[ -s "$deb" ] || fail "no $(basename "$deb") was written"

info=$(dpkg-deb --info "$deb")
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = orma-hexoria ] || fail "package name"
[ "$(field Version)" = 1.18 ] || fail "package version"
[ "$(field Architecture)" = amd64 ] || fail "architecture"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: $depends"
done

contents=$(dpkg-deb --contents "$deb")
for f in ./usr/bin/orma-hexoria ./usr/bin/orma-hexoria-cli ./usr/bin/orma-hexoria-cli-map ./usr/share/applications/orma-hexoria.desktop \
  ./usr/share/mime/packages/orma-hexoria.xml ./usr/share/metainfo/io.github.orma_hexoria.planner.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/orma-hexoria.svg ./usr/share/icons/hicolor/256x256/apps/orma-hexoria.png; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
echo "$info"
echo "package $(basename "$deb") checked"
