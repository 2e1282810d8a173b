#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the planner for 64-bit Windows on Debian and packs it: a portable folder zipped as
# orma-hexoria-<version>-windows-x64.zip and an installer orma-hexoria-<version>-setup.exe, both in
# the build folder (build-windows, or BUILD_DIR). Qt, GMP, GoogleTest and libdeflate are built once
# from Debian's own source packages into a cache outside the work tree (HEXORIA_MINGW_CACHE, default
# ~/.cache/orma-hexoria/mingw) and built again only when their Debian version or recipe changes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# ccache keeps the compiled objects between clones: paths below the work tree are hashed relative to it
export CCACHE_BASEDIR="$root"
cache=${HEXORIA_MINGW_CACHE:-$HOME/.cache/orma-hexoria/mingw}
build=${BUILD_DIR:-build-windows}
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis dpkg-dev qt6-base-dev-tools
  cmake ninja-build autoconf automake libtool m4 perl python3 zip xvfb xauth
  nlohmann-json3-dev googletest libdeflate-dev libgmp-dev qt6-base-dev qt6-translations-l10n fonts-dejavu-core
  imagemagick pkg-config g++ ccache xdotool x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

source scripts/windows/toolchain.sh
ensure_deb_src
write_mingw_toolchain_file
copy_json
build_gmp
build_googletest
build_libdeflate
build_qt

# The program's icon is drawn by its own artwork code: a small build for this machine draws it, and
# its sizes are packed into the .ico that the programs and the installer carry.
mkdir -p "$build"
cmake -S . -B "$build/host-icons" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXORIA_BUILD_TESTS=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DHEXORIA_BUILD_BENCH=OFF >"$build/host-icons.log" 2>&1 &&
  nice -n "$build_nice" cmake --build "$build/host-icons" --target orma-hexoria-icons >>"$build/host-icons.log" 2>&1 &&
  QT_QPA_PLATFORM=offscreen "$build/host-icons/dist/linux/orma-hexoria-icons" "$build/icons" >>"$build/host-icons.log" 2>&1 ||
  { cat "$build/host-icons.log" >&2; exit 1; }
convert "$build"/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,256x256}/apps/orma-hexoria.png "$build/orma-hexoria.ico"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache \
  -DHEXORIA_WINDOWS_ICON="$(realpath "$build/orma-hexoria.ico")" \
  -DCMAKE_TOOLCHAIN_FILE="$cache/qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$cache/mingw-toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DHEXORIA_BUILD_BENCH=OFF >"$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; exit 1; }
rm -f "$build.configure.log"
nice -n "$build_nice" cmake --build "$build"

source scripts/windows/package.sh
lay_out_portable_folder
make_zip
make_installer
