#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# GeoClue, Debian's own daemon, reads the position from the program's Unix
# socket: the simulator's fixes reach GeoClue's where-am-i demo client.
#
# Everything runs in a mount and network namespace of its own: a private
# D-Bus system bus started here (the machine's bus socket is hidden), a
# GeoClue configuration with the NMEA source only, built from the example
# dist/examples/geoclue-network-nmea.conf and mounted over
# /etc/geoclue/geoclue.conf (the only file GeoClue reads), and no network at
# all (GeoClue looks its position up on the web even with wifi off).
# GeoClue runs as its user geoclue, so it reaches the socket only through
# the group --serve-group gives it; the program runs as the example service
# runs it: --track --serve-nmea unix:PATH --serve-group geoclue, as a user
# in the groups dialout and geoclue.
#
#   test_geoclue.sh PROGRAM SIMULATOR EXAMPLE_CONF
# Status 77 (skipped) with the reason when this machine cannot run it.
set -eu

geoclue=/usr/libexec/geoclue
agent=/usr/libexec/geoclue-2.0/demos/agent
where_am_i=/usr/libexec/geoclue-2.0/demos/where-am-i

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    for log in "$scratch"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 40 "$log"; } >&2
    done
    exit 1
}

# First run: check what it needs, then run again in namespaces of its own.
if [ "${1:-}" != --inside ]; then
    [ "$(id -u)" -eq 0 ] || skip "needs root: it mounts its own GeoClue configuration and starts GeoClue as the user geoclue"
    for tool in "$geoclue" "$agent" "$where_am_i"; do
        [ -x "$tool" ] || skip "$tool is not installed (Debian: apt-get install geoclue-2.0 geoclue-2-demo)"
    done
    for tool in dbus-daemon dbus-send unshare setpriv; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: apt-get install dbus util-linux)"
    done
    [ -f /etc/geoclue/geoclue.conf ] || skip "/etc/geoclue/geoclue.conf is missing: GeoClue's configuration can be replaced only where it is"
    getent passwd geoclue >/dev/null || skip "there is no user geoclue (Debian's geoclue-2.0 makes it)"
    unshare --mount --net true 2>/dev/null || skip "unshare --mount --net is not allowed here (a container without CAP_SYS_ADMIN?)"
    exec unshare --mount --net -- bash "$0" --inside "$@"
fi
shift
program=$1
simulator=$2
example=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quarlen-geoclue.XXXXXX")
# GeoClue, as the user geoclue, passes through to the socket.
chmod 0755 "$scratch"
pids=""
cleanup() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $pids; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

# Waits at most $3 seconds for the extended regular expression $2 in file $1.
wait_for() {
    local deadline=$(( $(date +%s) + $3 ))
    until grep -Eq -- "$2" "$1" 2>/dev/null; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Nothing of the machine's system bus is reachable from here.
if [ -d /run/dbus ]; then
    mount -t tmpfs tmpfs /run/dbus
fi
# Serial ports' lock files of their own: one that a program of the machine
# left for a pseudo-terminal of the same name would hold the ports, and
# only root may remove it.
if [ -d /run/lock ]; then
    mount -t tmpfs -o mode=1777 tmpfs /run/lock
fi

# The simulator's modem, with ports of the group dialout as a modem's are,
# and the program tracking it with the socket served to the group geoclue.
# It runs as the example service runs it: a user of its own (nobody here),
# in the groups dialout and geoclue, with a folder of its own for the socket.
# (As root when nobody cannot reach the program, in a build under /root.)
mkdir "$scratch/run" "$scratch/config"
socket=$scratch/run/nmea.sock
# The simulator runs while its standard input is open: this script holds it.
mkfifo "$scratch/sim.in"
"$simulator" --interval 0.25 --ttff 0.5 --position 52.52001,13.40495,34 \
    >"$scratch/sim.log" 2>&1 <"$scratch/sim.in" &
pids="$pids $!"
exec 3>"$scratch/sim.in"
wait_for "$scratch/sim.log" '^data ' 10 || fail "the simulator did not name its ports"
control=$(sed -n 's/^control //p' "$scratch/sim.log")
data=$(sed -n 's/^data //p' "$scratch/sim.log")
as_service="setpriv --reuid=nobody --regid=nogroup --groups=dialout,geoclue"
if $as_service "$program" --version >/dev/null 2>&1; then
    chgrp dialout "$control" "$data"
    chmod 0660 "$control" "$data"
    chown nobody "$scratch/run"
else
    echo "The user nobody cannot run $program: the program runs as root."
    as_service=
fi
XDG_CONFIG_HOME=$scratch/config $as_service "$program" --track --control-port "$control" --data-port "$data" \
    --serve-nmea "unix:$socket" --serve-group geoclue >"$scratch/fixes.log" 2>"$scratch/program.log" &
program_pid=$!
pids="$pids $program_pid"
wait_for "$scratch/program.log" "Serving NMEA on unix:$socket" 30 || fail "the program does not serve the socket"
[ -z "$as_service" ] || [ "$(stat -c %U "/proc/$program_pid")" = nobody ] || fail "the program does not run as nobody"
[ "$(stat -c '%a %G' "$socket")" = "660 geoclue" ] || fail "the socket is not 0660 of the group geoclue: $(stat -c '%a %U:%G' "$socket")"

# GeoClue's configuration: the example's lines, the demo agent, the demo
# client, and no other source.
sed "s|^nmea-socket=.*|nmea-socket=$socket|" "$example" >"$scratch/geoclue.conf"
grep -q "^nmea-socket=$socket\$" "$scratch/geoclue.conf" || fail "$example names no nmea-socket"
cat >>"$scratch/geoclue.conf" <<'CONF'

[agent]
whitelist=geoclue-demo-agent

[3g]
enable=false

[cdma]
enable=false

[modem-gps]
enable=false

[wifi]
enable=false

[compass]
enable=false

[geoclue-where-am-i]
allowed=true
system=false
users=
CONF
chmod 0644 "$scratch/geoclue.conf"
mount --bind "$scratch/geoclue.conf" /etc/geoclue/geoclue.conf

# A system bus of its own, with the system bus's default policy and
# GeoClue's own rules for it.
cat >"$scratch/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <auth>EXTERNAL</auth>
  <listen>unix:path=$scratch/bus</listen>
  <policy context="default">
    <allow user="*"/>
    <deny own="*"/>
    <deny send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_requested_reply="true" send_type="method_return"/>
    <allow send_requested_reply="true" send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
    <allow receive_type="signal"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus.Introspectable"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus.Properties"/>
  </policy>
  <include ignore_missing="yes">/etc/dbus-1/system.d/org.freedesktop.GeoClue2.conf</include>
  <include ignore_missing="yes">/etc/dbus-1/system.d/org.freedesktop.GeoClue2.Agent.conf</include>
  <include ignore_missing="yes">/usr/share/dbus-1/system.d/org.freedesktop.GeoClue2.conf</include>
  <include ignore_missing="yes">/usr/share/dbus-1/system.d/org.freedesktop.GeoClue2.Agent.conf</include>
</busconfig>
CONF
dbus-daemon --config-file="$scratch/bus.conf" --nofork --nopidfile --print-address=1 \
    >"$scratch/bus.address" 2>"$scratch/bus.log" &
pids="$pids $!"
wait_for "$scratch/bus.address" '^unix:' 10 || fail "dbus-daemon did not start"
DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$scratch/bus.address")
export DBUS_SYSTEM_BUS_ADDRESS
unset DBUS_SESSION_BUS_ADDRESS

# GeoClue as its own user, then the agent that authorises the client.
G_MESSAGES_DEBUG=all setpriv --reuid=geoclue --regid=geoclue --init-groups \
    "$geoclue" -t 0 >"$scratch/geoclue.log" 2>&1 &
geoclue_pid=$!
pids="$pids $geoclue_pid"
owned() {
    dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.GeoClue2 2>/dev/null | grep -q "boolean true"
}
deadline=$(( $(date +%s) + 10 ))
until owned; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "GeoClue did not take its name on the bus"
    sleep 0.05
done
[ "$(stat -c %U "/proc/$geoclue_pid")" = geoclue ] || fail "GeoClue does not run as the user geoclue"
"$agent" >"$scratch/agent.log" 2>&1 &
pids="$pids $!"
wait_for "$scratch/geoclue.log" "New agent for user ID '0'" 10 || fail "the agent did not register with GeoClue"

wait_for "$scratch/fixes.log" '.' 30 || fail "the program printed no fix"
first_fix=$(date +%s.%N)
# (In the C locale: a decimal point, whatever the machine's language.)
LC_ALL=C "$where_am_i" -a 8 -t 20 >"$scratch/where-am-i.log" 2>&1 &
pids="$pids $!"
wait_for "$scratch/where-am-i.log" '^Longitude:' 10 || fail "where-am-i printed no position within 10 s of the first fix"
seen=$(date +%s.%N)
cat "$scratch/where-am-i.log"
latitude=$(sed -n 's/^Latitude: *\([-0-9.]*\).*/\1/p' "$scratch/where-am-i.log" | head -n 1)
longitude=$(sed -n 's/^Longitude: *\([-0-9.]*\).*/\1/p' "$scratch/where-am-i.log" | head -n 1)
[ -n "$latitude" ] && [ -n "$longitude" ] || fail "where-am-i's position is not readable"
echo "where-am-i printed $latitude $longitude $(awk -v a="$first_fix" -v b="$seen" 'BEGIN { printf "%.2f", b - a }') s after the first fix"
awk -v a="$first_fix" -v b="$seen" 'BEGIN { exit !(b - a <= 10) }' || fail "where-am-i took more than 10 s"

# It is one of the fixes the program printed ("latitude longitude altitude"),
# which lie around the simulator's position. The program prints a fix once
# its cycle has ended: give it that long.
matches() {
    awk -v lat="$latitude" -v lon="$longitude" '
        function abs(x) { return x < 0 ? -x : x }
        abs($1 - lat) <= 1e-5 && abs($2 - lon) <= 1e-5 { found = 1 }
        END { exit !found }' "$scratch/fixes.log"
}
deadline=$(( $(date +%s) + 5 ))
until matches; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "where-am-i's $latitude $longitude is none of the program's fixes: $(cat "$scratch/fixes.log")"
    sleep 0.05
done
awk -v lat="$latitude" -v lon="$longitude" 'BEGIN {
    exit !((lat - 52.52001) ^ 2 < 1e-6 && (lon - 13.40495) ^ 2 < 1e-6) }' \
    || fail "$latitude $longitude is far from the simulator's 52.52001 13.40495"
echo "PASS"
