#!/bin/sh
# Makes the Debian package from a build tree, as `cpack -G DEB` does there,
# checks what it holds and depends on, unpacks it into a scratch folder and
# runs the programs from there.
#
#   test_deb.sh CPACK BUILD_DIR VERSION
set -eu

cpack=$1
build_dir=$2
version=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quarlen-deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v dpkg-deb >/dev/null || fail "dpkg-deb not found (it comes with dpkg)"

if ! "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    fail "cpack could not make the package"
fi
deb=$(ls "$scratch"/out/*.deb)
[ "$(echo "$deb" | wc -l)" -eq 1 ] || fail "expected one package, got: $deb"
echo "package: $(basename "$deb")"

# What it depends on: the Qt 6 runtime libraries, never a development package.
depends=$(dpkg-deb -I "$deb" | sed -n 's/^ Depends: //p')
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6svg6; do
    echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$lib" || fail "Depends lacks $lib"
done
if echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -q -- '-dev$'; then
    fail "Depends names a development package"
fi
[ "$(dpkg-deb -f "$deb" Package)" = quarlen-gps ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"

# What it installs, under /usr.
dpkg-deb -x "$deb" "$scratch/root"
for file in usr/bin/quarlen-gps usr/bin/quarlen-modem-sim \
            usr/share/applications/quarlen-gps.desktop \
            usr/share/icons/hicolor/scalable/apps/quarlen-gps.svg; do
    [ -f "$scratch/root/$file" ] || fail "the package does not install /$file"
done
for program in quarlen-gps quarlen-modem-sim; do
    [ -x "$scratch/root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
done
grep -qx 'Exec=quarlen-gps' "$scratch/root/usr/share/applications/quarlen-gps.desktop" \
    || fail "the desktop entry does not start quarlen-gps"
grep -qx 'Icon=quarlen-gps' "$scratch/root/usr/share/applications/quarlen-gps.desktop" \
    || fail "the desktop entry does not name the icon"

# The unpacked programs run.
mkdir -m 700 "$scratch/runtime"
out=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
      "$scratch/root/usr/bin/quarlen-gps" --version 2>"$scratch/stderr") \
    || { cat "$scratch/stderr" >&2; fail "quarlen-gps --version failed"; }
echo "quarlen-gps --version: $out"
[ "$out" = "Quarlen 3G GPS tracker $version" ] || fail "unexpected --version output"

# Listing the ports needs no display and opens nothing.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" \
      "$scratch/root/usr/bin/quarlen-gps" --list-ports 2>"$scratch/stderr") \
    || { cat "$scratch/stderr" >&2; fail "quarlen-gps --list-ports failed"; }
echo "quarlen-gps --list-ports: $out"
[ -n "$out" ] || fail "quarlen-gps --list-ports said nothing"

"$scratch/root/usr/bin/quarlen-modem-sim" --help >"$scratch/sim-help" 2>&1 \
    || { cat "$scratch/sim-help" >&2; fail "quarlen-modem-sim --help failed"; }
grep -q '^Usage: quarlen-modem-sim' "$scratch/sim-help" || fail "unexpected quarlen-modem-sim --help output"

echo "PASS"
