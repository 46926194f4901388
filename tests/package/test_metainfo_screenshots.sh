#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every screenshot the AppStream metainfo names is in dist/metainfo/screenshots/
# under the same name, as large as the metainfo says.
# Run as: test_metainfo_screenshots.sh SOURCE_DIR
set -eu
root=$1
metainfo=$root/dist/metainfo/org.quarlen.QuarlenGPS.metainfo.xml.in
fail() { echo "FAIL: $*" >&2; exit 1; }
images=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)</image>.*|\1 \2 \3|p' "$metainfo")
[ -n "$images" ] || fail "the metainfo names no screenshot"
echo "$images" | while read -r width height url; do
  file=$root/dist/metainfo/screenshots/$(basename "$url")
  [ -f "$file" ] || fail "$url: no $file"
  size=$(file -b "$file" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
  [ "$size" = "${width}x$height" ] || fail "$file is ${size:-not a PNG}, the metainfo says ${width}x$height"
  echo "ok: $url ($size)"
done
