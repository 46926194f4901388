#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an example service: systemd's own checker takes it, with
# the program's path from the build, and its exposure is "OK" (2.0 or less).
#
#   test_service.sh UNIT PROGRAM
set -eu

unit=$1
program=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v systemd-analyze >/dev/null || { echo "systemd-analyze not found: skipped"; exit 77; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quarlen-unit.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

copy="$scratch/$(basename "$unit")"
sed "s|/usr/bin/quarlen-gps|$program|" "$unit" >"$copy"
systemd-analyze verify --man=no "$copy" || fail "systemd-analyze verify rejects $(basename "$unit")"

report=$(systemd-analyze security --offline=true "$copy" 2>&1) || fail "systemd-analyze security failed: $report"
score=$(printf '%s\n' "$report" | sed -n 's/.*Overall exposure level for [^:]*: \([0-9.]*\) .*/\1/p')
[ -n "$score" ] || fail "no exposure level in: $report"
echo "exposure: $score"
awk -v s="$score" 'BEGIN { exit !(s <= 2.0) }' || fail "exposure $score is above 2.0"
