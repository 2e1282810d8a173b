#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the Windows build: the portable folder, its zip and the installer. Sourced by
# scripts/build-windows.sh (uses $root, $cache, $build).

mingw_runtime=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
  /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)

project_version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt"; }

# The folder a player unpacks and runs: the programs, the Qt libraries and plugins they load, the
# compiler's runtime, Qt's Russian texts, the list of changes and the licence. Settings are kept
# beside the programs while the folder is writable.
lay_out_portable_folder() {
  version=$(project_version)
  portable="$build/orma-hexoria-$version"
  rm -rf "$portable"
  mkdir -p "$portable"/{platforms,imageformats,styles,tls,translations}
  cp "$build"/src/app/orma-hexoria.exe "$build"/src/app/orma-hexoria-cli.exe \
    "$build"/src/app/orma-hexoria-cli-map.exe "$portable/"
  for lib in Core Gui Widgets Network; do cp "$cache/qt/bin/Qt6$lib.dll" "$portable/"; done
  # the windows, and the offscreen platform the map helper draws on without a display
  cp "$cache/qt/plugins/platforms/qwindows.dll" "$cache/qt/plugins/platforms/qoffscreen.dll" "$portable/platforms/"
  cp "$cache/qt/plugins/imageformats/qico.dll" "$portable/imageformats/"
  cp "$cache/qt/plugins/styles/qwindowsvistastyle.dll" "$portable/styles/"
  cp "$cache/qt/plugins/tls/qschannelbackend.dll" "$portable/tls/"
  cp "${mingw_runtime[@]}" "$portable/"
  cp /usr/share/qt6/translations/qtbase_ru.qm "$portable/translations/"
  # the fonts the map helper draws with (Debian's DejaVu, as on Linux)
  mkdir -p "$portable/fonts"
  cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf \
    /usr/share/doc/fonts-dejavu-core/copyright "$portable/fonts/"
  mv "$portable/fonts/copyright" "$portable/fonts/LICENSE-DejaVu.txt"
  # the list of changes and the licence with Windows line ends, so that Notepad shows them whole
  sed 's/\r*$/\r/' "$root/src/app/Version.txt" >"$portable/Version.txt"
  sed 's/\r*$/\r/' "$root/LICENSE" >"$portable/LICENSE.txt"
  x86_64-w64-mingw32-strip "$portable"/*.exe "$portable"/lib*.dll 2>/dev/null || true
}

make_zip() {
  zip_file="$build/orma-hexoria-$version-windows-x64.zip"
  rm -f "$zip_file"
  (cd "$build" && zip -qr -X "$(basename "$zip_file")" "orma-hexoria-$version")
  echo "portable zip: $zip_file"
}

make_installer() {
  installer="$build/orma-hexoria-$version-setup.exe"
  rm -f "$installer"
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE_DIR="$(realpath "$portable")" \
    -DOUT_FILE="$(realpath "$build")/$(basename "$installer")" -DICON_FILE="$(realpath "$build/orma-hexoria.ico")" \
    -DLICENSE_FILE="$(realpath "$portable/LICENSE.txt")" "$root/dist/windows/installer.nsi"
  echo "installer: $installer"
}
