#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Soak of the real program: starts Project1 in a private Xvfb, sends a bounded storm of real X
# input (clicks, drags, keys, double clicks with the message box closed again, right clicks, on
# every widget), then checks that the program still runs and that its resident memory grew by
# less than 1 MB.
#
#   tests/soak/soak.sh [PROJECT1_BINARY] [EVENTS]
set -euo pipefail

binary=${1:-build/app/Project1}
events=${2:-10000}
seed=${SOAK_SEED:-1}
RANDOM=$seed

work=$(mktemp -d /tmp/project1-soak-XXXXXX)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A private server on a free display number, which it writes to a pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display <"$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
mkdir -m 700 "$work/runtime"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" "$binary" \
    >"$work/project1.log" 2>&1 &
app_pid=$!

form=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$form")"
ox=$X
oy=$Y

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }
alive() { kill -0 "$app_pid" 2>/dev/null; }

# Closes any message box the program has open (they carry the application's title).
close_boxes() {
    local box
    for box in $(xdotool search --onlyvisible --name '^Project1$' 2>/dev/null || true); do
        xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
    done
}

# Widgets in client coordinates: x y width height.
slider=(24 48 201 36)
check1=(48 104 137 25)
check2=(48 144 57 25)
label1=(80 8 49 33)
label2=(128 144 81 25)
widgets=(slider check1 check2 label1 label2)

# Sets POINT to a random screen position inside the named widget.
point_in() {
    local -n w=$1
    POINT="$((ox + w[0] + RANDOM % w[2])) $((oy + w[1] + RANDOM % w[3]))"
}

keys=(Left Right Up Down Prior Next Home End 0 KP_0 shift+Left ctrl+Right shift+ctrl+Up
      alt+Down shift+Prior ctrl+Next a Tab shift+Tab space)

# Appends one event to BATCH as xdotool commands; double clicks are counted so that the message
# box they may open can be closed again.
sent=0
doubles=0
batch=""
one_event() {
    local target=${widgets[$((RANDOM % 100 < 70 ? 0 : RANDOM % ${#widgets[@]}))]}
    point_in "$target"
    local p=$POINT
    case $((RANDOM % 10)) in
    0 | 1 | 2) batch+=" mousemove $p click 1" ;;
    3)
        point_in slider
        batch+=" mousemove $p mousedown 1 mousemove $POINT"
        point_in slider
        batch+=" mousemove $POINT mouseup 1"
        sent=$((sent + 3))
        ;;
    4) batch+=" mousemove $p click 3" ;;
    5) batch+=" mousemove $p click 2" ;;
    6)
        batch+=" mousemove $p click --repeat 2 --delay 30 1"
        doubles=$((doubles + 1))
        ;;
    *) batch+=" key ${keys[$((RANDOM % ${#keys[@]}))]}" ;;
    esac
    sent=$((sent + 1))
}

# Sends COUNT events in batches, closing any message box a double click opened.
storm() {
    local count=$1
    local target=$((sent + count))
    while [ "$sent" -lt "$target" ]; do
        one_event
        if [ $((sent % 40)) -lt 2 ] || [ "$doubles" -gt 0 ]; then
            # shellcheck disable=SC2086
            xdotool $batch 2>/dev/null || true
            batch=""
            if [ "$doubles" -gt 0 ]; then
                close_boxes
                doubles=0
            fi
            alive || { echo "Project1 died after $sent events"; cat "$work/project1.log"; exit 1; }
        fi
    done
    # shellcheck disable=SC2086
    [ -z "$batch" ] || xdotool $batch 2>/dev/null || true
    batch=""
    sleep 0.5
    close_boxes
    sleep 0.5
}

# Warm up with the same traffic, so that caches, the message box and the glyphs in use are in
# place before the first reading.
xdotool mousemove "$((ox + check1[0] + 10))" "$((oy + check1[1] + 12))" click 1
storm $((events / 10))
warmup=$sent
before=$(rss_kb)
start=$(date +%s)
storm "$events"
sent=$((sent - warmup))
alive || { echo "Project1 died after $sent events"; cat "$work/project1.log"; exit 1; }
after=$(rss_kb)
elapsed=$(( $(date +%s) - start ))
growth=$((after - before))
echo "soak: $sent events in ${elapsed} s; resident memory ${before} kB before, ${after} kB after (growth ${growth} kB)"
if [ -s "$work/project1.log" ]; then
    echo "Project1 printed:"; cat "$work/project1.log"
fi
if [ "$growth" -ge 1024 ]; then
    echo "resident memory grew by 1 MB or more"
    exit 1
fi
