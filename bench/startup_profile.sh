#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The instructions Project1 and its stock-Qt peer (bench/peer) run until each asks for its window
# to be mapped, counted by valgrind --tool=callgrind on a private Xvfb server. Counts do not
# depend on the machine's load, unlike the times of bench/startup.sh. Each program is ended at the
# map by bench/startup/exit_on_map.cpp; the profiles stay in build/startup-profile/ for
# callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh valgrind
BUILD_DIR=${BUILD_DIR:-build}
cmake --preset default -B "$BUILD_DIR" > /dev/null
cmake --build "$BUILD_DIR" --target Project1 project1_peer exit_on_map

OUT="$BUILD_DIR/startup-profile"
mkdir -p "$OUT"
rm -f "$OUT"/*.out
. bench/private_xvfb.sh

# The instructions of one program until its map: the process started, not the helpers it may
# fork, which callgrind profiles apart.
instructions() {
    local name=$1 program=$2 pid
    LD_PRELOAD="$PWD/$BUILD_DIR/bench/startup/libexit_on_map.so" \
        valgrind --tool=callgrind --callgrind-out-file="$OUT/$name.%p.out" "$program" \
        >"$OUT/$name.log" 2>&1 &
    pid=$!
    wait "$pid"
    awk '/^totals:/ { print $2 }' "$OUT/$name.$pid.out"
}

project1=$(instructions Project1 "$BUILD_DIR/app/Project1")
peer=$(instructions peer "$BUILD_DIR/bench/peer/project1_peer")
printf '%-10s %16s\n' program "instructions"
printf '%-10s %16s\n' Project1 "$project1" peer "$peer"
awk -v a="$project1" -v b="$peer" 'BEGIN { printf "Project1 / peer: %.3f\n", a / b }'
