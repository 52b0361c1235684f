#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The module's Qt Quick Test cases in a private Xvfb server, with the scene graph's default
# OpenGL backend (Mesa's software renderer where there is no GPU) and its threaded render loop:
# every case at scale 1, and the pixels again at scale 2.
#
#   tests/quick/opengl.sh TEST_PROGRAM QML_IMPORT_DIR
set -euo pipefail
program=$1
export QML_IMPORT_PATH=$2
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
# Each window renders on a render thread of its own.
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND= QSG_RENDER_LOOP=threaded
unset WAYLAND_DISPLAY QT_SCALE_FACTOR
"$program"
QT_SCALE_FACTOR=2 "$program" -input "$(dirname "$0")/tst_pixels.qml"
