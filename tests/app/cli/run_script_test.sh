#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run when the simulator ends before the program does (a session
# ended with Abort, a simulator that stopped): the script ends with the
# program's status, without "unbound variable".
#   run_script_test.sh SOURCE_DIR
set -eu
source_dir="$1"
dir="$(mktemp -d "${TMPDIR:-/tmp}/quarlen-run-test.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/scripts" "$dir/build/app" "$dir/build/tools"
cp "$source_dir/scripts/run" "$dir/scripts/run"

# Nothing to install or build.
printf '#!/bin/sh\nexit 0\n' > "$dir/scripts/setup"
# A simulator that names its ports, then ends once the program runs.
cat > "$dir/build/tools/quarlen-modem-sim" <<SIM
#!/bin/sh
echo \$\$ > "$dir/sim.pid"
echo "control /dev/pts/quarlen-test-1"
echo "data /dev/pts/quarlen-test-2"
while [ ! -e "$dir/app.started" ]; do sleep 0.05; done
SIM
# The program: ends with status 7 once the simulator is gone.
cat > "$dir/build/app/quarlen-gps" <<APP
#!/bin/sh
touch "$dir/app.started"
while [ ! -s "$dir/sim.pid" ] || kill -0 "\$(cat "$dir/sim.pid")" 2>/dev/null; do sleep 0.05; done
exit 7
APP
chmod +x "$dir/scripts/run" "$dir/scripts/setup" "$dir/build/tools/quarlen-modem-sim" "$dir/build/app/quarlen-gps"

status=0
QT_QPA_PLATFORM=offscreen QUARLEN_BUILD_DIR="$dir/build" "$dir/scripts/run" > "$dir/out" 2>&1 || status=$?
cat "$dir/out"
if grep -q "unbound variable" "$dir/out"; then
  echo "FAIL: scripts/run lost the simulator's pid" >&2
  exit 1
fi
if [ "$status" -ne 7 ]; then
  echo "FAIL: scripts/run ended with $status, not the program's 7" >&2
  exit 1
fi
echo "PASS"
