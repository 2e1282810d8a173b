#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, what the Windows programs are built against: Qt, GMP and GoogleTest for
# x86_64-w64-mingw32, from the sources of the very Debian packages this machine uses, into a cache
# folder outside the work tree. Each part records the version and switches it was built with and is
# built again only when they change. Sourced by scripts/build-windows.sh.

mingw_triplet=x86_64-w64-mingw32
# Builds beside other work run at low priority; HEXORIA_BUILD_NICE=0 for a machine of its own.
build_nice=${HEXORIA_BUILD_NICE:-10}

# The Debian archive this machine installs from, as a source archive too: apt-get source needs a
# deb-src entry. It is made from the configured deb entries, so no address is written here.
ensure_deb_src() {
  if grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  echo "Adding source entries for the configured Debian archive"
  local out=/etc/apt/sources.list.d/orma-hexoria-deb-src
  if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
    cat /etc/apt/sources.list.d/*.sources |
      awk 'BEGIN{RS="";ORS="\n\n"} /(^|\n)Types:[^\n]*deb/ {sub(/Types:[^\n]*/,"Types: deb-src"); print}' |
      $SUDO tee "$out.sources" >/dev/null
  fi
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $SUDO tee "$out.list" >/dev/null
  fi
  $SUDO apt-get update -qq
}

# Unpacks the source of package $1 at version $2 into $cache/src/$1-$2 (once).
fetch_source() {
  local pkg=$1 version=$2 dir="$cache/src/$1-${2//:/_}"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq --download-only "$pkg=$version" >/dev/null &&
      dpkg-source -x ./*.dsc src >/dev/null)
    touch "$dir/.unpacked"
  fi
  echo "$dir/src"
}

write_mingw_toolchain_file() {
  mkdir -p "$cache"
  cat >"$cache/mingw-toolchain.cmake" <<TC
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
set(CMAKE_AR /usr/bin/${mingw_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${mingw_triplet}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} $cache/gmp $cache/googletest $cache/json $cache/libdeflate)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TC
}

# True when part $1 was built with exactly the recipe $2.
is_current() { [ -f "$cache/$1/.recipe" ] && [ "$(cat "$cache/$1/.recipe")" = "$2" ]; }

qt_switches=(-release -shared -nomake examples -nomake tests -no-opengl -no-dbus -no-icu
  -no-openssl -schannel -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-libjpeg
  -qt-doubleconversion -no-pkg-config -no-zstd -no-glib -no-feature-sql -no-feature-printsupport
  -no-feature-tabletevent -no-feature-vulkan -qt-host-path /usr)

build_qt() {
  local version
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
  local recipe="qt6-base $version ${qt_switches[*]}"
  if is_current qt "$recipe"; then return; fi
  echo "Building Qt $version for Windows (about 20-30 minutes on two cores)"
  local src
  src=$(fetch_source qt6-base "$version")
  rm -rf "$cache/qt" "$cache/build/qt"
  mkdir -p "$cache/build/qt"
  (cd "$cache/build/qt" &&
    nice -n "$build_nice" "$src/configure" -prefix "$cache/qt" "${qt_switches[@]}" -- \
      -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-toolchain.cmake" \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$cache/build/qt-configure.log" 2>&1 &&
    nice -n "$build_nice" cmake --build . --parallel "$(nproc)" >"$cache/build/qt-build.log" 2>&1 &&
    cmake --install . --strip >"$cache/build/qt-install.log" 2>&1) ||
    { echo "Qt failed to build; see $cache/build/qt-*.log" >&2; tail -n 30 "$cache"/build/qt-*.log >&2; return 1; }
  echo "$recipe" >"$cache/qt/.recipe"
  rm -rf "$cache/build/qt"
}

build_gmp() {
  local version
  version=$(apt-cache policy libgmp-dev | awk '/Candidate:/ {print $2}')
  local recipe="gmp $version --enable-cxx --disable-shared"
  if is_current gmp "$recipe"; then return; fi
  echo "Building GMP $version for Windows"
  local src
  src=$(fetch_source gmp "$version")
  rm -rf "$cache/gmp" "$cache/build/gmp"
  mkdir -p "$cache/build/gmp"
  # Debian's source lacks the manual, which the generated build files still name.
  if [ ! -f "$src/.orma-autoreconf" ]; then
    (cd "$src" && autoreconf -fi >"$cache/build/gmp-autoreconf.log" 2>&1) &&
      touch "$src/.orma-autoreconf" ||
      { echo "GMP's build files could not be made; see $cache/build/gmp-autoreconf.log" >&2; return 1; }
  fi
  (cd "$cache/build/gmp" &&
    nice -n "$build_nice" "$src/configure" --host=$mingw_triplet --prefix="$cache/gmp" --enable-cxx \
      --disable-shared --enable-static CC=$mingw_triplet-gcc-posix CXX=$mingw_triplet-g++-posix \
      >"$cache/build/gmp-configure.log" 2>&1 &&
    nice -n "$build_nice" make -j"$(nproc)" >"$cache/build/gmp-build.log" 2>&1 &&
    make install >"$cache/build/gmp-install.log" 2>&1) ||
    { echo "GMP failed to build; see $cache/build/gmp-*.log" >&2; tail -n 30 "$cache"/build/gmp-*.log >&2; return 1; }
  echo "$recipe" >"$cache/gmp/.recipe"
  rm -rf "$cache/build/gmp"
}

build_googletest() {
  local version
  version=$(dpkg-query -W -f='${Version}' googletest)
  local recipe="googletest $version static"
  if is_current googletest "$recipe"; then return; fi
  echo "Building GoogleTest $version for Windows"
  rm -rf "$cache/googletest" "$cache/build/googletest"
  mkdir -p "$cache/build/googletest"
  (cd "$cache/build/googletest" &&
    cmake -S /usr/src/googletest -B . -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-toolchain.cmake" -DBUILD_SHARED_LIBS=OFF \
      -Dgtest_disable_pthreads=OFF -DCMAKE_INSTALL_PREFIX="$cache/googletest" \
      >"$cache/build/googletest.log" 2>&1 &&
    nice -n "$build_nice" cmake --build . >>"$cache/build/googletest.log" 2>&1 &&
    cmake --install . >>"$cache/build/googletest.log" 2>&1) ||
    { echo "GoogleTest failed to build; see $cache/build/googletest.log" >&2; tail -n 30 "$cache/build/googletest.log" >&2; return 1; }
  echo "$recipe" >"$cache/googletest/.recipe"
  rm -rf "$cache/build/googletest"
}

# nlohmann-json is headers only: its headers and CMake files are copied from Debian's package, so
# that the Windows build finds them without searching the machine's own include folder.
copy_json() {
  local version
  version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
  local recipe="nlohmann-json3-dev $version"
  if is_current json "$recipe"; then return; fi
  rm -rf "$cache/json"
  mkdir -p "$cache/json/include" "$cache/json/share/cmake"
  cp -r /usr/include/nlohmann "$cache/json/include/"
  cp -r /usr/share/cmake/nlohmann_json "$cache/json/share/cmake/"
  echo "$recipe" >"$cache/json/.recipe"
}

# libdeflate, which packs the map pictures, from Debian's source the same way (a static library).
build_libdeflate() {
  local version
  version=$(apt-cache policy libdeflate-dev | awk '/Candidate:/ {print $2}')
  local recipe="libdeflate $version static"
  if is_current libdeflate "$recipe"; then return; fi
  echo "Building libdeflate $version for Windows"
  local src
  src=$(fetch_source libdeflate "$version")
  rm -rf "$cache/libdeflate" "$cache/build/libdeflate"
  mkdir -p "$cache/build/libdeflate"
  # its own Makefile; only the static library is needed
  (cp -r "$src/." "$cache/build/libdeflate/" && cd "$cache/build/libdeflate" &&
    nice -n "$build_nice" make -j"$(nproc)" libdeflatestatic.lib CC=$mingw_triplet-gcc-posix AR=$mingw_triplet-gcc-ar-posix \
      >"$cache/build/libdeflate.log" 2>&1 &&
    mkdir -p "$cache/libdeflate/lib" "$cache/libdeflate/include" &&
    cp libdeflatestatic.lib "$cache/libdeflate/lib/libdeflate.a" && cp libdeflate.h "$cache/libdeflate/include/") ||
    { echo "libdeflate failed to build; see $cache/build/libdeflate.log" >&2; tail -n 30 "$cache/build/libdeflate.log" >&2; return 1; }
  echo "$recipe" >"$cache/libdeflate/.recipe"
  rm -rf "$cache/build/libdeflate"
}
