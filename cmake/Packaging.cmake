# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of both programs, their manual pages and bash completion,
# the desktop entry, the icon and the AppStream metadata:
#   cd build && cpack -G DEB
# It installs under /usr and depends on the Qt 6 runtime libraries the
# programs link, as dpkg-shlibdeps finds them, plus the SVG plugin that draws
# the icons. lintian accepts it with no error and no warning.

set(CPACK_PACKAGE_NAME "quarlen-gps")
set(CPACK_PACKAGE_VENDOR "Quarlen GPS")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find where you are with the GPS receiver of a 3G modem")
# The long description, as lintian wants it: lines within 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quarlen GPS switches on the GPS receiver of a 3G modem, standalone or\n"
    "assisted, logs every AT command, answer and NMEA sentence, and shows the\n"
    "fix and the satellites in view. It locates once (quarlen-gps --locate, for\n"
    "scripts, with no window) or tracks (--track), and hands the position on: as\n"
    "NMEA to gpsd and navigation programs over TCP, to an NMEA file, and as a\n"
    "GPX track. quarlen-modem-sim plays such a modem on two pseudo-terminals for\n"
    "trying the program without hardware.")
set(QUARLEN_PACKAGE_MAINTAINER "Quarlen GPS developers <dev@quarlen.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_CONTACT "${QUARLEN_PACKAGE_MAINTAINER}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# CPack asks dpkg-shlibdeps (from dpkg-dev) and needs `file` to find the
# programs in the package.
find_program(QUARLEN_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(QUARLEN_FILE file)
if(QUARLEN_DPKG_SHLIBDEPS AND QUARLEN_FILE)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Loaded as plugins, so not found by dpkg-shlibdeps: without the first the
  # SVG icons are silently blank, without the second --publish has no outbox.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= ${Qt6_VERSION}), libqt6sql6-sqlite (>= ${Qt6_VERSION})")
else()
  # Otherwise, the libraries the programs link, by hand.
  string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libstdc++6, libgcc-s1, libqt6core6 (>= ${Qt6_VERSION}), libqt6gui6 (>= ${Qt6_VERSION}), "
      "libqt6widgets6 (>= ${Qt6_VERSION}), libqt6serialport6 (>= ${Qt6_VERSION}), libqt6svg6 (>= ${Qt6_VERSION}), "
      "libqt6network6 (>= ${Qt6_VERSION}), libqt6sql6 (>= ${Qt6_VERSION}), libqt6sql6-sqlite (>= ${Qt6_VERSION}), "
      "libmosquitto1")
endif()

include(CPack)
