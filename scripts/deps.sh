#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build and the tests need, skipping those already present.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev
    qt6-tools-dev libqt6opengl6-dev doxygen
    libgtest-dev libbenchmark-dev
    fontconfig fonts-dejavu-core fonts-wqy-microhei
    xvfb xauth xdotool x11-utils x11-apps libx11-dev libxcb1-dev
    qt6-wayland weston
    dbus at-spi2-core libatspi2.0-dev
    abigail-tools
    python3-dev sip-tools python3-pyqtbuild pyqt6-dev python3-pyqt6 python3-pyqt6.sip
    pyqt6-dev-tools python3-pytest python3-mypy
    qt6-declarative-dev qml-qt6 qml6-module-qtquick qml6-module-qtqml-workerscript
    qml6-module-qttest qml6-module-qtquick-window qml6-module-qtquick-controls
    qml6-module-qtquick-templates qml6-module-qtquick-layouts
)
# fonts-wqy-microhei: CJK glyphs, which DejaVu lacks, for the tests of text beyond an 8-bit code
# page; fontconfig falls back to it from DejaVu. 5 MB installed, less than fonts-droid-fallback.
# qt6-tools-dev: the Designer plugin's interface and QUiLoader for its tests; QUiLoader's CMake
# package needs Qt's OpenGL one, which qt6-tools-dev does not bring. doxygen: the API reference.
# python3-dev to pytest: the PyQt6 module (python/), built by sip-build and PyQt-builder against
# PyQt6's .sip files, its forms through pyuic6, and its tests; python3-mypy checks the Python
# examples and the README's Python against the module's type stubs.
# abigail-tools: the widget library's binary interface against its baseline.
# qt6-declarative-dev to qml6-module-qtquick-layouts: the QML module (quick/), its Qt Quick Test
# cases, the qml tool that runs its example, and what `import QtQuick` and Qt Quick Controls need
# at run time, which Debian's qml6-module-qtquick and qml6-module-qtquick-controls do not pull
# in (qml6-module-qtqml-workerscript, qml6-module-qtquick-templates).
# Extra packages may be asked for by the caller (the fuzzing build adds clang, for example).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
