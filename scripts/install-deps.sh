#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the planner needs, with apt-get (through sudo when not root).
#   install-deps.sh --build     what building, running and installing the two programs needs
#   install-deps.sh --package   that, and the tools that build the Debian package
#   install-deps.sh             everything: that, and what the tests, the benchmarks and the
#                               fuzz targets need
set -euo pipefail
build=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n qt6-qpa-plugins libgl1-mesa-dev libdeflate-dev
  libgmp-dev nlohmann-json3-dev
  fonts-dejavu-core
  shared-mime-info desktop-file-utils
)
package=(
  dpkg-dev debhelper
)
tests=(
  lld clang libclang-rt-14-dev ccache
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev librapidxml-dev
  xvfb xauth
  tinyproxy
  appstream libglib2.0-bin file lintian man-db
)
case ${1:-} in
  --build) packages=("${build[@]}") ;;
  --package) packages=("${build[@]}" "${package[@]}") ;;
  "") packages=("${build[@]}" "${package[@]}" "${tests[@]}") ;;
  *)
    echo "usage: install-deps.sh [--build | --package]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
