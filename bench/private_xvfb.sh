# SPDX-License-Identifier: MIT
# Sourced by the start-up scripts: a private Xvfb server for this shell, with its own runtime
# folder, ended with the script, of the size XVFB_SCREEN names (1024x768x24 by default). Sets WORK
# (a folder the script may use) and DISPLAY.
WORK=$(mktemp -d)
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; wait $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$WORK/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
