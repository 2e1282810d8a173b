#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows build under Wine, after scripts/build-windows.sh: the core tests; the command-line
# tool on a document in a folder with a Cyrillic name, whose outputs must equal the Linux tool's byte
# for byte (LINUX_CLI, default build-test/src/app/orma-hexoria-cli; a map's pixels); the planner
# started on that document under Xvfb (window found by its title, a screenshot that is not blank,
# Ctrl+S writing the Linux bytes); the installer installing and uninstalling silently.
# Prints "N passed, N failed" at the end and exits non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=${HEXORIA_MINGW_CACHE:-$HOME/.cache/orma-hexoria/mingw}
build=${BUILD_DIR:-build-windows}
linux_cli=$(realpath "${LINUX_CLI:-build-test/src/app/orma-hexoria-cli}")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
export WINEPREFIX="$cache/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export ASAN_OPTIONS=detect_leaks=0
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }

# One Wine prefix, made once and kept in the cache.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  xvfb-run -a wineboot --init >/dev/null 2>&1
  wineserver -w
fi

scratch=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1; rm -rf "$scratch"' EXIT
# the portable program as a player unpacks it, in a folder with a Cyrillic name
programs="$scratch/Программы/orma-hexoria"
mkdir -p "$(dirname "$programs")"
cp -r "$build/orma-hexoria-$version" "$programs"
docs="$scratch/Документы Игрока"
mkdir -p "$docs"
# a Linux path as Wine's drive Z: shows it (without starting Wine, whose session would then lack the
# display the window test starts)
win() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }

# 1. The core tests, with Qt's libraries and its offscreen plugin for the map tests.
log=$scratch/core.log
# Wine's exit code does not always tell a crash: a run counts only when it reached gtest's summary
# and no process of it crashed on the way
WINEPATH="$(win "$programs")" QT_PLUGIN_PATH="$(win "$cache/qt/plugins")" QT_QPA_PLATFORM=offscreen \
  timeout 900 wine "$build/tests/core/core_tests.exe" --gtest_brief=1 >"$log" 2>&1
status=$?
count=$(grep -o '[0-9][0-9]* tests from [0-9][0-9]* test suites ran' "$log" | tail -1 | cut -d' ' -f1)
if [ "$status" -eq 0 ] && [ -n "$count" ] && ! grep -q 'Unhandled exception' "$log"; then
  pass "core tests under Wine ($count tests)"
else
  [ -n "$count" ] || echo "the core tests ended without their summary (exit code $status)"
  grep -m1 -A3 'Unhandled exception' "$log"
  grep -v '^\s' "$log" | grep -E 'FAILED|Failure|Expected|Which is|exception|fault' | head -40
  fail "core tests under Wine"
fi

# 2. The command-line tool: the same bytes as on Linux.
cli() { (cd "$docs" && timeout 120 wine "$programs/orma-hexoria-cli.exe" "$@"); }
cp "$root/tests/data/documents/new_document.xml" "$docs/сота.xml"
full=$(ls "$root"/tests/data/documents/*.xml | head -1)
for doc in "$root"/tests/data/documents/*.xml; do
  name=$(basename "$doc")
  cp "$doc" "$docs/$name"
  for command in show report; do
    extra=()
    [ "$command" = report ] && extra=(--date 2026-12-13)
    "$linux_cli" "$command" "$docs/$name" "${extra[@]}" >"$scratch/linux.out" 2>"$scratch/linux.err"
    linux_status=$?
    cli "$command" "$(win "$docs/$name")" "${extra[@]}" >"$scratch/windows.out" 2>"$scratch/windows.err"
    windows_status=$?
    if [ "$linux_status" = "$windows_status" ] && cmp -s "$scratch/linux.out" "$scratch/windows.out"; then
      pass "$command $name"
    else
      diff <(head -c 2000 "$scratch/linux.out") <(head -c 2000 "$scratch/windows.out") | head -10
      fail "$command $name (exit $linux_status on Linux, $windows_status on Windows)"
    fi
  done
done
"$linux_cli" convert "$docs/сота.xml" "$scratch/linux-converted.xml" >/dev/null 2>&1
cli convert "$(win "$docs/сота.xml")" "$(win "$docs/обновлённая сота.xml")" >/dev/null 2>&1
if cmp -s "$scratch/linux-converted.xml" "$docs/обновлённая сота.xml"; then pass "convert"; else fail "convert"; fi
"$linux_cli" map "$docs/сота.xml" "$scratch/linux.png" >/dev/null 2>&1
cli map "$(win "$docs/сота.xml")" "$(win "$docs/карта.png")" >/dev/null 2>&1
if [ -s "$docs/карта.png" ] && [ "$(compare -metric AE "$scratch/linux.png" "$docs/карта.png" null: 2>&1)" = "0" ]; then
  pass "map (same pixels)"
elif [ -s "$docs/карта.png" ]; then
  fail "map: $(compare -metric AE "$scratch/linux.png" "$docs/карта.png" null: 2>&1) pixels differ"
  cp "$docs/карта.png" "$build/test-map-windows.png"
  cp "$scratch/linux.png" "$build/test-map-linux.png"
else
  fail "map wrote no picture"
fi

# 3. The planner under Xvfb: opens the document named on the command line, shows Cyrillic text, and
# after a change to one cell (the test hook edits it through the cell editor) saves with Ctrl+S
# the same bytes as the Linux planner after the same change.
linux_planner=$(dirname "$linux_cli")/orma-hexoria
settings='[Options]\r\nShowDonate=0\r\n[Service]\r\nSite=http://127.0.0.1:9\r\n'
printf "$settings" >"$programs/options.ini"
mkdir -p "$scratch/linux-planner"
cp "$linux_planner" "$scratch/linux-planner/"
printf "$settings" >"$scratch/linux-planner/options.ini"
cp "$docs/сота.xml" "$docs/окно.xml"
cp "$docs/сота.xml" "$scratch/linux-window.xml"
cat >"$scratch/window.sh" <<'WINDOW'
set -u
shot=$1 document=$2
shift 2
touch "$document.started"
HEXORIA_TEST_HOOK="edit=1_1" "$@" >/dev/null 2>&1 &
id=""
for i in $(seq 1 60); do
  id=$(xdotool search --name "Orma Гексория v" 2>/dev/null | head -1)
  [ -n "$id" ] && break
  sleep 1
done
[ -n "$id" ] || { echo "no window"; exit 1; }
sleep 4
[ -n "$shot" ] && import -window root "$shot"
xdotool mousemove --window "$id" 600 520
xdotool windowfocus --sync "$id" 2>/dev/null
sleep 1
xdotool key ctrl+s
# the save keeps a backup first: wait for the document to be replaced after it
for i in $(seq 1 30); do
  [ -n "$(find "$(dirname "$document")" -maxdepth 1 -name "$(basename "$document").bak" -newer "$document.started" 2>/dev/null)" ] && break
  sleep 1
done
sleep 2
xdotool key alt+F4
sleep 2
WINDOW
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$scratch/window.sh" "" "$scratch/linux-window.xml" \
  env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$scratch/linux-planner/orma-hexoria" "$scratch/linux-window.xml" \
  >"$scratch/linux-window.log" 2>&1
# the Wine session of the console programs above has no display: a new one starts under Xvfb
wineserver -k >/dev/null 2>&1
wineserver -w >/dev/null 2>&1
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$scratch/window.sh" "$build/test-window.png" "$docs/окно.xml" \
  wine "$programs/orma-hexoria.exe" "$(win "$docs/окно.xml")" >"$scratch/window.log" 2>&1
wineserver -k >/dev/null 2>&1
if grep -q "no window" "$scratch/window.log"; then
  fail "the planner's window did not appear"
else
  pass "the planner's window appeared with its title"
  colours=$(convert "$build/test-window.png" -format %k info: 2>/dev/null || echo 0)
  if [ "${colours:-0}" -gt 50 ]; then pass "the screenshot is not blank ($colours colours)"; else fail "blank screenshot"; fi
  if [ ! -f "$scratch/linux-window.xml.bak" ]; then
    fail "the Linux planner did not save (no backup beside the document)"
  elif [ -f "$docs/окно.xml.bak" ] && cmp -s "$docs/окно.xml" "$scratch/linux-window.xml" &&
    ! cmp -s "$docs/окно.xml" "$docs/сота.xml"; then
    pass "Ctrl+S after a change wrote the Linux bytes and kept a backup"
  else
    fail "Ctrl+S: the saved document differs from the Linux one (or no backup)"
  fi
fi

# 4. The installer installs and uninstalls silently.
installer="$build/orma-hexoria-$version-setup.exe"
target="$WINEPREFIX/drive_c/Program Files/Orma Hexoria"
timeout 300 wine "$installer" /S >/dev/null 2>&1
wineserver -w
if [ -f "$target/orma-hexoria.exe" ] && [ -f "$target/uninstall.exe" ] && [ -f "$target/platforms/qwindows.dll" ]; then
  pass "installer installs"
  timeout 300 wine "$target/uninstall.exe" /S >/dev/null 2>&1
  wineserver -w
  # the uninstaller copies itself away and finishes in the background
  for i in $(seq 1 20); do [ -d "$target" ] || break; sleep 1; done
  if [ ! -d "$target" ]; then pass "uninstaller removes the program"; else fail "uninstaller left $(ls "$target" | head)"; fi
else
  fail "installer installed nothing in $target"
fi

echo "Windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
