#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the planner into a scratch folder (as a package build does, with DESTDIR) and checks what
# a desktop sees: the files, the desktop entry, the AppStream description, the document MIME type
# and that the installed command-line tool runs; then that the install wrote nothing but the files
# of its manifest and that, once they are removed as the README says, the desktop's caches no
# longer know the planner.
# Usage: check_install.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
source "$(dirname "$0")/document_types.sh"
build=$1
scratch=$2
cmake=${CMAKE_COMMAND:-cmake}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate appstreamcli update-mime-database update-desktop-database gio; do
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
  share/icons/hicolor/scalable/mimetypes/application-x-orma-hexoria.svg
  share/orma-hexoria/translations/qtbase_ru.qm
  share/man/man1/orma-hexoria.1
  share/man/man1/orma-hexoria-cli.1
  share/man/man1/orma-hexoria-cli-map.1
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/orma-hexoria.png"
    "share/icons/hicolor/${size}x${size}/mimetypes/application-x-orma-hexoria.png")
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

validation=$(desktop-file-validate "$share/applications/orma-hexoria.desktop" 2>&1) ||
  fail "desktop-file-validate refused the entry: $validation"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
grep -qx "Exec=orma-hexoria %f" "$share/applications/orma-hexoria.desktop" || fail "desktop entry: Exec"
grep -qx "MimeType=application/x-orma-hexoria;" "$share/applications/orma-hexoria.desktop" ||
  fail "desktop entry: MimeType"
# (--no-net: the screenshot and the home page are addresses on the web, see the README)
appstreamcli validate --no-net "$share/metainfo/io.github.orma_hexoria.planner.metainfo.xml" >"$scratch/appstream.log" ||
  { cat "$scratch/appstream.log" >&2; fail "appstreamcli refused the metainfo"; }
grep -q 'release version="1.18"' "$share/metainfo/io.github.orma_hexoria.planner.metainfo.xml" ||
  fail "metainfo: release 1.18"

# the install wrote exactly the files of its manifest (no cache of the desktop's)
manifest=$build/install_manifest.txt
[ -s "$manifest" ] || fail "no install_manifest.txt in $build"
listed=$(sed "s|^$scratch/root||" "$manifest" | sort)
written=$(cd "$scratch/root" && find . -type f -o -type l | sed 's|^\.||' | sort)
[ "$listed" = "$written" ] || fail "the install wrote files its manifest does not list: $(comm -13 <(echo "$listed") <(echo "$written") | tr '\n' ' ')"

# the README's commands after a source install: refresh the caches of the document types and of the
# desktop entries in the prefix
update-mime-database "$share/mime" >"$scratch/mime.log" 2>&1 || { cat "$scratch/mime.log" >&2; fail "update-mime-database failed"; }
update-desktop-database "$share/applications" || fail "update-desktop-database failed"

# the installed tool runs and writes a planner document
cli=$root/bin/orma-hexoria-cli
mkdir -p "$scratch/files"
"$cli" new "$scratch/files/new.xml" >/dev/null || fail "the installed command-line tool did not run"
shown=$("$cli" show "$scratch/files/new.xml") || fail "the installed tool does not read its document"
[[ $shown == *'"SotaName": "Главная сота"'* ]] || fail "the installed tool printed no document"
# "map" is drawn by the helper program installed beside the tool
"$cli" map "$scratch/files/new.xml" "$scratch/files/new.png" >/dev/null || fail "the installed tool draws no map"
head -c 8 "$scratch/files/new.png" | grep -q PNG || fail "the installed tool's map is no PNG"

check_document_types "$scratch/files" "$share:/usr/share"
grep -q '^application/x-orma-hexoria=orma-hexoria.desktop;' "$share/applications/mimeinfo.cache" ||
  fail "the desktop entry does not open planner documents"

# the README's removal: the manifest's files, then the same two commands (the manifest names the
# files without the DESTDIR: they are removed below the scratch root, never from the system)
while IFS= read -r path; do
  rm -f -- "$scratch/root$path"
done <<<"$listed"
update-mime-database "$share/mime" >"$scratch/mime.log" 2>&1 || { cat "$scratch/mime.log" >&2; fail "update-mime-database failed"; }
update-desktop-database "$share/applications" || fail "update-desktop-database failed"
if grep -rqs orma "$share/mime" "$share/applications"; then
  fail "after the removal the desktop's caches still name the planner: $(grep -rls orma "$share/mime" "$share/applications" | tr '\n' ' ')"
fi
left=$(cd "$scratch/root" && find . -type f | grep -v -e '^\./usr/share/mime/' -e '^\./usr/share/applications/mimeinfo.cache$' || true)
[ -z "$left" ] || fail "after the removal these files are left: $left"
echo "install layout, desktop entry, metainfo, MIME type and removal checked in $scratch"
