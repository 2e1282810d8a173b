#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the planner into a scratch folder (as a package build does, with DESTDIR) and checks what
# a desktop sees: the files, the desktop entry, the AppStream description, the document MIME type
# and that the installed command-line tool runs.
# Usage: check_install.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
cmake=${CMAKE_COMMAND:-cmake}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate appstreamcli update-mime-database gio; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/install-deps.sh installs it)"
done

rm -rf "$scratch"
mkdir -p "$scratch"
DESTDIR="$scratch/root" "$cmake" --install "$build" --prefix /usr >"$scratch/install.log"
root=$scratch/root/usr
share=$root/share

expected=(
  bin/orma-hexoria
  bin/orma-hexoria-cli
  bin/orma-hexoria-cli-map
  share/applications/orma-hexoria.desktop
  share/mime/packages/orma-hexoria.xml
  share/metainfo/io.github.orma_hexoria.planner.metainfo.xml
  share/icons/hicolor/scalable/apps/orma-hexoria.svg
  share/orma-hexoria/translations/qtbase_ru.qm
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/orma-hexoria.png")
done
for f in "${expected[@]}"; do
  [ -s "$root/$f" ] || fail "$f was not installed"
done
for exe in bin/orma-hexoria bin/orma-hexoria-cli bin/orma-hexoria-cli-map; do
  [ -x "$root/$exe" ] || fail "$exe is not executable"
done
# the list of changes goes where "Что нового?" looks, whenever the source tree has one
src_version=$(dirname "$0")/../../src/app/Version.txt
if [ -f "$src_version" ]; then
  cmp -s "$src_version" "$share/orma-hexoria/Version.txt" || fail "Version.txt was not installed"
fi
head -c 8 "$share/icons/hicolor/48x48/apps/orma-hexoria.png" | grep -q PNG || fail "the 48 px icon is no PNG"
grep -q "<svg" "$share/icons/hicolor/scalable/apps/orma-hexoria.svg" || fail "the scalable icon is no SVG"

# (a hint about the two main categories Game and Utility is expected: both are wanted)
desktop-file-validate "$share/applications/orma-hexoria.desktop" || fail "desktop-file-validate refused the entry"
grep -qx "Exec=orma-hexoria %f" "$share/applications/orma-hexoria.desktop" || fail "desktop entry: Exec"
grep -qx "MimeType=application/x-orma-hexoria;" "$share/applications/orma-hexoria.desktop" ||
  fail "desktop entry: MimeType"
appstreamcli validate --no-net "$share/metainfo/io.github.orma_hexoria.planner.metainfo.xml" >"$scratch/appstream.log" ||
  { cat "$scratch/appstream.log" >&2; fail "appstreamcli refused the metainfo"; }
grep -q 'release version="1.18"' "$share/metainfo/io.github.orma_hexoria.planner.metainfo.xml" ||
  fail "metainfo: release 1.18"

update-mime-database "$share/mime" >"$scratch/mime.log" 2>&1 || { cat "$scratch/mime.log" >&2; fail "update-mime-database failed"; }

# the installed tool runs and writes a planner document
cli=$root/bin/orma-hexoria-cli
mkdir -p "$scratch/files"
"$cli" new "$scratch/files/planner.xml" >/dev/null || fail "the installed command-line tool did not run"
shown=$("$cli" show "$scratch/files/planner.xml") || fail "the installed tool does not read its document"
[[ $shown == *'"SotaName": "Главная сота"'* ]] || fail "the installed tool printed no document"
# "map" is drawn by the helper program installed beside the tool
"$cli" map "$scratch/files/planner.xml" "$scratch/files/planner.png" >/dev/null || fail "the installed tool draws no map"
head -c 8 "$scratch/files/planner.png" | grep -q PNG || fail "the installed tool's map is no PNG"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<catalog><book id="1"/></catalog>\n' >"$scratch/files/other.xml"
cp "$scratch/files/planner.xml" "$scratch/files/planner-no-extension"

# ask shared-mime-info through GIO, with only the scratch prefix and the system's types in view
content_type() {
  env -u XDG_DATA_HOME XDG_DATA_HOME="$scratch/empty-home" XDG_DATA_DIRS="$share:/usr/share" \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
check_type() {
  local got
  got=$(content_type "$scratch/files/$1")
  [ "$got" = "$2" ] || fail "$1 is seen as '$got', expected '$2'"
}
check_type planner.xml application/x-orma-hexoria
check_type planner-no-extension application/x-orma-hexoria
check_type other.xml application/xml
echo "install layout, desktop entry, metainfo and MIME type checked in $scratch"
