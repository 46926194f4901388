#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the bash completion functions as bash does on Tab, against the programs
# of a build tree, and checks what they offer.
#
#   test_completion.sh COMPLETION_DIR QUARLEN_GPS QUARLEN_MODEM_SIM
set -u

completions=$1
gps=$2
sim=$3

# A folder that stands for /dev, with a modem's devices in it.
dev=$(mktemp -d "${TMPDIR:-/tmp}/quarlen-completion.XXXXXX")
trap 'rm -rf "$dev"' EXIT
mkdir -p "$dev/serial/by-id"
touch "$dev/ttyUSB0" "$dev/ttyUSB1" "$dev/ttyACM0" "$dev/ttyS0"
ln -s ../../ttyUSB1 "$dev/serial/by-id/usb-Option_GlobeTrotter-if01"
ln -s ../../ttyUSB0 "$dev/serial/by-id/usb-Option_GlobeTrotter-if02"
export QUARLEN_COMPLETION_DEV=$dev

# shellcheck source=/dev/null
source "$completions/quarlen-gps"
# shellcheck source=/dev/null
source "$completions/quarlen-modem-sim"

failures=0
# offers FUNCTION "EXPECTED" WORD... : the words of the command line, the
# last one being completed; EXPECTED is what COMPREPLY must hold, in order,
# one a line.
offers() {
    local function=$1 expected=$2
    shift 2
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}")
    if [[ $got == "$expected" ]]; then
        echo "ok: [${*:1}] offers: ${got//$'\n'/ }"
    else
        echo "FAIL: [${*:1}]"
        echo "  expected: ${expected//$'\n'/ }"
        echo "  got:      ${got//$'\n'/ }"
        failures=$((failures + 1))
    fi
}

devices="$dev/serial/by-id/usb-Option_GlobeTrotter-if01
$dev/serial/by-id/usb-Option_GlobeTrotter-if02
$dev/ttyUSB0
$dev/ttyUSB1
$dev/ttyACM0"

offers _quarlen_gps "--locate" "$gps" --loc
offers _quarlen_gps "--control-port" "$gps" --cont
offers _quarlen_gps "text
json" "$gps" --locate --format ""
offers _quarlen_gps "json" "$gps" --locate --format j
offers _quarlen_gps "text
json" "$gps" --locate --format = ""
offers _quarlen_gps "$devices" "$gps" --control-port ""
offers _quarlen_gps "$devices" "$gps" --locate --data-port ""
offers _quarlen_gps "$dev/ttyUSB0
$dev/ttyUSB1" "$gps" --control-port "$dev/ttyU"
offers _quarlen_gps "$dev/serial/by-id/usb-Option_GlobeTrotter-if02" "$gps" --data-port = "$dev/serial/by-id/usb-Option_GlobeTrotter-if02"
offers _quarlen_gps "$devices" "$gps" --probe-ports ""
offers _quarlen_gps "$devices" "$gps" --probe-ports "$dev/ttyUSB0" ""
# A device of another name completes as a path.
offers _quarlen_gps "$dev/ttyS0" "$gps" --control-port "$dev/ttyS"
# Nothing to offer for a value with no known choices, nor for a window's word.
offers _quarlen_gps "" "$gps" --locate --timeout ""
offers _quarlen_gps "" "$gps" --track --serve-nmea ""
offers _quarlen_gps "nogroup" "$gps" --track --serve-nmea unix:/tmp/n.sock --serve-group nogr
offers _quarlen_gps "" "$gps" ""

# Every option --help lists is offered after "--", once, and nothing else.
# Options are the lines indented by two spaces; a description's lines are
# indented further and may start with an option too.
help_options=$("$gps" --help | sed -n 's/^  \(-[[:alnum:]], \)\{0,1\}\(--[[:alnum:]-]\{1,\}\).*/\2/p' | awk '!seen[$0]++')
[[ -n $help_options ]] || { echo "FAIL: no options in $gps --help"; failures=$((failures + 1)); }
offers _quarlen_gps "$help_options" "$gps" --

offers _quarlen_modem_sim "--chunking" "$sim" --chu
offers _quarlen_modem_sim "burst
line
random" "$sim" --chunking ""
"$sim" --help | grep -q 'burst (one write), line (one' \
    || { echo "FAIL: quarlen-modem-sim --help no longer names the --chunking modes burst, line, random"; failures=$((failures + 1)); }
offers _quarlen_modem_sim "$dev/ttyUSB0" "$sim" --replay "$dev/ttyUSB0"
sim_options=$("$sim" --help | sed -n 's/^  \(--[[:alnum:]-]\{1,\}\).*/\1/p' | awk '!seen[$0]++')
offers _quarlen_modem_sim "$sim_options" "$sim" --

# The files register the functions for the installed programs' names.
complete -p quarlen-gps | grep -q -- '-F _quarlen_gps ' || { echo "FAIL: quarlen-gps not registered"; failures=$((failures + 1)); }
complete -p quarlen-modem-sim | grep -q -- '-F _quarlen_modem_sim ' || { echo "FAIL: quarlen-modem-sim not registered"; failures=$((failures + 1)); }

if ((failures)); then
    echo "$failures completion check(s) failed"
    exit 1
fi
echo PASS
