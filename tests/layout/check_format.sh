#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source is as clang-format (with the project's
# .clang-format) writes it; lists the files that are not.
#
#   check_format.sh SOURCE_DIR
set -eu
cd "$1"
command -v clang-format >/dev/null || { echo "clang-format not found: skipped"; exit 77; }
sources=$(git ls-files '*.cpp' '*.h' 2>/dev/null) \
    || sources=$(find app modem position tools tests bench -name '*.cpp' -o -name '*.h')
unformatted=$(printf '%s\n' $sources | xargs clang-format --dry-run 2>&1 \
    | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
    echo "Not formatted as .clang-format says (run clang-format -i on them):" >&2
    printf '  %s\n' $unformatted >&2
    exit 1
fi
