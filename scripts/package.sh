#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing and builds the Debian packages into build-package/ (or the folder
# given as BUILD_DIR): project1, libslideredit2, libslideredit-dev, python3-slideredit (the
# PyQt6 module), qml6-module-slideredit (the QML module) and libslideredit-doc (the API
# reference), from the CMake preset "package", a Release build under /usr with Debian's
# hardening flags, tests and benchmarks off, packed by CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
# dpkg-dev: dpkg-shlibdeps and dpkg-buildflags; the rest is what tests/package/check_package.sh
# runs on the result.
bash scripts/deps.sh dpkg-dev file gzip python3 python3-pil python3-xlib librsvg2-bin \
    lintian appstream desktop-file-utils man-db doc-base
export BUILD_DIR=${BUILD_DIR:-build-package}
# Debian's own compiler and linker flags (fortified functions, stack protector, full RELRO,
# immediate binding), read by CMake when it first configures the folder.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
PRESET=package bash scripts/build.sh
(cd "$BUILD_DIR" && cpack -G DEB)
ls "$BUILD_DIR"/project1_*.deb "$BUILD_DIR"/libslideredit2_*.deb "$BUILD_DIR"/libslideredit-dev_*.deb \
    "$BUILD_DIR"/python3-slideredit_*.deb "$BUILD_DIR"/qml6-module-slideredit_*.deb \
    "$BUILD_DIR"/libslideredit-doc_*.deb
