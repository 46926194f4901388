#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a manual page describes every long option the program's --help
# lists, and that man renders the page without a warning.
#
#   test_man_options.sh PROGRAM PAGE
set -eu

program=$1
page=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

help=$("$program" --help) || fail "$program --help failed"
# "  -h, --help   Shows ..." (Qt) and "  --link-dir DIR   also ..." alike:
# options are indented by two spaces, their descriptions' lines further.
options=$(printf '%s\n' "$help" | sed -n 's/^  \(-[[:alnum:]], \)\{0,1\}--\([[:alnum:]-]\{1,\}\).*/\2/p' | sort -u)
[ -n "$options" ] || fail "found no options in $program --help"

missing=
for option in $options; do
    # troff writes a hyphen in an option as \-: --control-port is \-\-control\-port.
    escaped=$(printf '%s' "--$option" | sed 's/-/\\\\-/g')
    grep -q -e "$escaped\\([^[:alnum:]\\\\]\\|\\\\[^-]\\|\$\\)" "$page" || missing="$missing --$option"
done
[ -z "$missing" ] || fail "$(basename "$page") does not describe:$missing"
echo "$(basename "$page") describes all of:" $options

if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man could not render $page"
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
fi
echo PASS
