#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every command that the command-line tool's usage (--help) lists has an entry in the tool's manual
# page (a ".TP" followed by ".B COMMAND") and a row in the README's table of commands, and the page
# is free of formatting warnings.
# Usage: check_manual_page.sh CLI MANUAL_PAGE README
set -euo pipefail
cli=$1
page=$2
readme=$3
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
usage=$("$cli" --help) || fail "$cli --help failed"
# the usage's command lines are indented by two spaces; longer descriptions continue further in
mapfile -t commands < <(sed -n 's/^  \([^ ]\+\).*/\1/p' <<<"$usage" | sort -u)
[ ${#commands[@]} -ge 10 ] || fail "the usage lists only ${#commands[@]} commands: ${commands[*]}"
documented=$(awk '/^\.TP/ { getline; if ($1 == ".B") { gsub(/\\-/, "-", $2); print $2 } }' "$page" | sort -u)
missing=()
for command in "${commands[@]}"; do
  grep -qxF -- "$command" <<<"$documented" || missing+=("$command")
done
[ ${#missing[@]} -eq 0 ] || fail "$(basename "$page") lacks an entry (.TP, .B COMMAND) for: ${missing[*]}"
missing=()
table=$(grep '^|' "$readme")
for command in "${commands[@]}"; do
  grep -qF -- "\`$command" <<<"$table" || missing+=("$command")
done
[ ${#missing[@]} -eq 0 ] || fail "the README's table of commands lacks: ${missing[*]}"
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || true
  [ -z "$warnings" ] || fail "formatting $(basename "$page") warns: $warnings"
fi
echo "${#commands[@]} commands of the usage documented in $(basename "$page") and the README"
