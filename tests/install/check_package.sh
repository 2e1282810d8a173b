#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that scripts/build-deb.sh built: lintian reports no error and no warning,
# the desktop entry and the AppStream description validate, the manual pages and the copyright are
# there, the three sample files get their document types; then, as root, installs the package with
# apt, checks the document types and manual pages the system now knows, removes it again and checks
# that nothing of it is left in /usr (the desktop's caches included).
# Usage: check_package.sh PACKAGE.deb SCRATCH_DIR
set -euo pipefail
source "$(dirname "$0")/document_types.sh"
deb=$(realpath "$1")
scratch=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in lintian dpkg-deb desktop-file-validate appstreamcli update-mime-database gio man; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/install-deps.sh installs it)"
done
[ -s "$deb" ] || fail "no package $deb"
rm -rf "$scratch"
mkdir -p "$scratch"

# lintian: informational tags are shown, errors and warnings fail
lintian -I --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || {
  cat "$scratch/lintian.log" >&2
  fail "lintian reports errors or warnings"
}
# (lintian says once that it runs as root: not a finding)
grep -v 'running with root privileges' "$scratch/lintian.log" || true
# the hardening flags of dpkg-buildflags reached every program
if grep -q 'hardening-no-' "$scratch/lintian.log"; then fail "a program lacks hardening: $(grep 'hardening-no-' "$scratch/lintian.log")"; fi

[ "$(dpkg-deb --field "$deb" Section)" = utils ] || fail "section is not utils"
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: $depends"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
for f in bin/orma-hexoria bin/orma-hexoria-cli bin/orma-hexoria-cli-map share/man/man1/orma-hexoria.1.gz share/man/man1/orma-hexoria-cli.1.gz \
  share/doc/orma-hexoria/copyright share/applications/orma-hexoria.desktop share/mime/packages/orma-hexoria.xml \
  share/metainfo/io.github.orma_hexoria.planner.metainfo.xml share/icons/hicolor/scalable/apps/orma-hexoria.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-orma-hexoria.svg; do
  [ -s "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done
grep -q '^License: GPL-3+' "$share/doc/orma-hexoria/copyright" || fail "the copyright names no GPL-3+"
for page in orma-hexoria orma-hexoria-cli; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$share/man/man1/$page.1.gz" >/dev/null 2>&1 || fail "man cannot show $page(1)"
  zgrep -q "GNU General Public License" "$share/man/man1/$page.1.gz" || fail "$page(1) does not name the licence"
done
validation=$(desktop-file-validate "$share/applications/orma-hexoria.desktop" 2>&1) || fail "desktop-file-validate: $validation"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
# (--no-net: the screenshot and the home page are addresses on the web, see the README)
appstreamcli validate --no-net "$share/metainfo/io.github.orma_hexoria.planner.metainfo.xml" >"$scratch/appstream.log" ||
  { cat "$scratch/appstream.log" >&2; fail "appstreamcli refused the metainfo"; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$share/metainfo/io.github.orma_hexoria.planner.metainfo.xml" ||
  fail "the metainfo names no licence"
update-mime-database "$share/mime" >"$scratch/mime.log" 2>&1 || { cat "$scratch/mime.log" >&2; fail "update-mime-database failed"; }
check_document_types "$scratch/unpacked-types" "$share:/usr/share"
echo "package $(basename "$deb"): lintian, desktop entry, metainfo, manual pages and document types checked"

# Installing and removing the package changes the system: done only as root (or with sudo that asks
# for no password), and never over a planner package someone installed.
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if sudo -n true 2>/dev/null; then SUDO=(sudo -n); else
    echo "not root: the install and removal of the package are not checked"
    exit 0
  fi
fi
# two checks at once would remove each other's package
exec 9>/tmp/orma-hexoria-package-check.lock
flock 9
if dpkg-query -W -f='${Status}' orma-hexoria 2>/dev/null | grep -q "installed"; then
  echo "orma-hexoria is installed on this system: its install and removal are not checked, to leave it as it is"
  exit 0
fi
apt=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q)
"${apt[@]}" install --no-install-recommends "$deb" >"$scratch/apt-install.log" 2>&1 ||
  { cat "$scratch/apt-install.log" >&2; fail "apt could not install the package"; }
installed=$(dpkg-query -L orma-hexoria)
removed=false
remove() {
  if ! $removed; then
    removed=true
    "${apt[@]}" purge orma-hexoria >"$scratch/apt-purge.log" 2>&1 || { cat "$scratch/apt-purge.log" >&2; return 1; }
  fi
}
trap remove EXIT
for page in orma-hexoria orma-hexoria-cli; do
  [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man does not find $page(1)"
done
check_document_types "$scratch/installed-types" /usr/share
grep -q '^application/x-orma-hexoria=orma-hexoria.desktop;' /usr/share/applications/mimeinfo.cache ||
  fail "the installed desktop entry does not open planner documents"
remove || fail "apt could not remove the package"
left=()
while IFS= read -r path; do
  [ -f "$path" ] || [ -L "$path" ] && left+=("$path")
done <<<"$installed"
[ ${#left[@]} -eq 0 ] || fail "after the removal these files of the package are left: ${left[*]}"
stale=$(grep -rlas -e 'orma-hexoria' -e 'orma_hexoria' /usr/share/mime /usr/share/applications/mimeinfo.cache \
  /usr/share/icons/hicolor/icon-theme.cache 2>/dev/null || true)
[ -z "$stale" ] || fail "after the removal the desktop's caches still name the planner: $stale"
# (/usr/local is left out: a source install of the planner may live there)
found=$(find /usr -path /usr/local -prune -o \( -name '*orma-hexoria*' -o -name '*orma_hexoria*' \) -print 2>/dev/null || true)
[ -z "$found" ] || fail "after the removal these are left in /usr: $found"
echo "package installed with apt, its document types and manual pages seen by the system, removed without a trace"
