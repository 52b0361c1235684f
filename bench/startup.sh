#!/usr/bin/env bash
# Start-up time (until the window is mapped), resident memory and CPU time until the map of
# Project1 beside its stock-Qt peer (bench/peer), taking turns on a private Xvfb server. RUNS sets
# the number of runs of each (20 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake --preset default -B "$BUILD_DIR" > /dev/null
cmake --build "$BUILD_DIR" --target Project1 project1_peer startup_measure exit_on_map

WORK=$(mktemp -d)
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; wait $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$WORK/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

"$BUILD_DIR/bench/startup/startup_measure" \
    --cpu "$PWD/$BUILD_DIR/bench/startup/libexit_on_map.so" "${RUNS:-20}" \
    Project1="$BUILD_DIR/app/Project1" \
    peer="$BUILD_DIR/bench/peer/project1_peer"
