#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package the planner needs to build, run and test.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config lld
  qt6-base-dev qt6-translations-l10n libgl1-mesa-dev libdeflate-dev
  libgmp-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev librapidxml-dev
  clang libclang-rt-14-dev
  xvfb xauth fonts-dejavu-core
  tinyproxy
  desktop-file-utils appstream shared-mime-info libglib2.0-bin dpkg-dev file
)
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
