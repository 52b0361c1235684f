#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time (until the window is mapped), resident memory and CPU time until the map of
# Project1 beside its stock-Qt peer (bench/peer), taking turns on a private Xvfb server. RUNS sets
# the number of runs of each (20 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake --preset default -B "$BUILD_DIR" > /dev/null
cmake --build "$BUILD_DIR" --target Project1 project1_peer startup_measure exit_on_map

. bench/private_xvfb.sh

"$BUILD_DIR/bench/startup/startup_measure" \
    --cpu "$PWD/$BUILD_DIR/bench/startup/libexit_on_map.so" "${RUNS:-20}" \
    Project1="$BUILD_DIR/app/Project1" \
    peer="$BUILD_DIR/bench/peer/project1_peer"
