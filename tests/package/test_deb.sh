#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from a build tree, as `cpack -G DEB` does there,
# checks what it holds and depends on, has lintian, appstreamcli and
# desktop-file-validate check it, unpacks it into a scratch folder and runs
# the programs and man from there.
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
for tool in lintian:lintian appstreamcli:appstream desktop-file-validate:desktop-file-utils man:man-db; do
    command -v "${tool%%:*}" >/dev/null \
        || fail "${tool%%:*} not found: scripts/setup installs it (apt-get install ${tool#*:})"
done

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
            usr/share/applications/org.quarlen.QuarlenGPS.desktop \
            usr/share/icons/hicolor/scalable/apps/quarlen-gps.svg \
            usr/share/man/man1/quarlen-gps.1.gz usr/share/man/man1/quarlen-modem-sim.1.gz \
            usr/share/bash-completion/completions/quarlen-gps \
            usr/share/bash-completion/completions/quarlen-modem-sim \
            usr/share/metainfo/org.quarlen.QuarlenGPS.metainfo.xml \
            usr/share/doc/quarlen-gps/copyright usr/share/doc/quarlen-gps/changelog.gz \
            usr/share/doc/quarlen-gps/examples/quarlen-gps-track.service \
            usr/share/doc/quarlen-gps/examples/77-quarlen-modem.rules \
            usr/share/doc/quarlen-gps/examples/quarlen-gps-nmea-socket.service \
            usr/share/doc/quarlen-gps/examples/77-quarlen-gps-ports.rules \
            usr/share/doc/quarlen-gps/examples/geoclue-network-nmea.conf; do
    [ -f "$scratch/root/$file" ] || fail "the package does not install /$file"
done
for program in quarlen-gps quarlen-modem-sim; do
    [ -x "$scratch/root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
done
grep -qx 'Exec=quarlen-gps' "$scratch/root/usr/share/applications/org.quarlen.QuarlenGPS.desktop" \
    || fail "the desktop entry does not start quarlen-gps"
grep -qx 'Icon=quarlen-gps' "$scratch/root/usr/share/applications/org.quarlen.QuarlenGPS.desktop" \
    || fail "the desktop entry does not name the icon"

# Debian's checker: no error and no warning. As root it asks for --allow-root.
lintian_options=
[ "$(id -u)" -ne 0 ] || lintian_options=--allow-root
status=0
lintian $lintian_options --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian" 2>&1 \
    || status=$?
echo "lintian:"; sed 's/^/  /' "$scratch/lintian"
! grep -q '^[EW]: ' "$scratch/lintian" || fail "lintian reports errors or warnings"
[ "$status" -eq 0 ] || fail "lintian failed (status $status)"
# The build's hardening: fortified functions, stack protector, immediate binding.
lintian $lintian_options --pedantic --display-info --tag-display-limit 0 "$deb" >"$scratch/lintian-all" 2>&1 || true
! grep -q 'hardening-' "$scratch/lintian-all" || { grep 'hardening-' "$scratch/lintian-all" >&2; fail "lintian finds the build not hardened"; }

# Software centres' metadata and the desktop entry.
metainfo=$scratch/root/usr/share/metainfo/org.quarlen.QuarlenGPS.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream" 2>&1 \
    || { cat "$scratch/appstream" >&2; fail "appstreamcli validate rejects the metainfo"; }
echo "appstreamcli validate --no-net:"; sed 's/^/  /' "$scratch/appstream"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
out=$(desktop-file-validate "$scratch/root/usr/share/applications/org.quarlen.QuarlenGPS.desktop" 2>&1) \
    || { echo "$out" >&2; fail "desktop-file-validate rejects the desktop entry"; }
[ -z "$out" ] || fail "desktop-file-validate: $out"
echo "desktop-file-validate: (nothing)"

# The changelog's latest entry is this version.
zcat "$scratch/root/usr/share/doc/quarlen-gps/changelog.gz" | head -1 | grep -q "^quarlen-gps ($version) " \
    || fail "changelog.gz does not start with version $version"

# man shows the installed pages.
for page in quarlen-gps quarlen-modem-sim; do
    MANWIDTH=80 man -l "$scratch/root/usr/share/man/man1/$page.1.gz" >"$scratch/man" 2>&1 \
        || { cat "$scratch/man" >&2; fail "man -l $page.1.gz failed"; }
    grep -q "^ *$page  *- " "$scratch/man" || fail "man -l $page.1.gz shows no NAME line"
    grep -q "^EXIT STATUS" "$scratch/man" || fail "man -l $page.1.gz shows no EXIT STATUS"
done
echo "man -l: both pages render"

# The unpacked programs run.
mkdir -m 700 "$scratch/runtime"
out=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
      "$scratch/root/usr/bin/quarlen-gps" --version 2>"$scratch/stderr") \
    || { cat "$scratch/stderr" >&2; fail "quarlen-gps --version failed"; }
echo "quarlen-gps --version: $out"
[ "$out" = "quarlen-gps $version" ] || fail "unexpected --version output"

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
