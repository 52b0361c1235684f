#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A thousand slider-edit widgets of 201 x 36 pixels in one window beside a thousand stock QSlider
# + QSpinBox pairs of the same size in the same grid, and a thousand DoubleSliderEditWidgets
# beside a thousand QSlider + QDoubleSpinBox pairs, as a program on a desktop sees them: a
# window on a private Xvfb server (the xcb platform), painted through its backing store, then
# the same again with one grab() of the whole window. For each, the time to make and paint them
# and the resident memory they add, read after the paint, and the same of the window alone,
# empty: its backing store (4020 x 1800 pixels of 4 bytes for a thousand) is part of every
# kind's figures, and the figures less the empty window's are what the editors themselves cost.
# The kinds run in turns, each run a process of its own. RUNS sets the number of runs of each
# (11 by default), COUNT the number of editors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake --preset default -B "$BUILD_DIR" > /dev/null
cmake --build "$BUILD_DIR" --target thousand_widgets
PROGRAM="$BUILD_DIR/bench/widgets/thousand_widgets"
COUNT=${COUNT:-1000}

# A screen that holds the whole window: 20 columns of 201 pixels, rows of 36.
ROWS=$(((COUNT + 19) / 20))
SCREEN_HEIGHT=$((ROWS * 36 > 768 ? ROWS * 36 : 768))
XVFB_SCREEN="4096x${SCREEN_HEIGHT}x24"
. bench/private_xvfb.sh
export QT_QPA_PLATFORM=xcb

for _ in $(seq "${RUNS:-11}"); do
    for grab in paint grab; do
        for kind in slideredit stock double stock-double none; do
            "$PROGRAM" "$kind" "$COUNT" "$grab" 2>/dev/null >> "$WORK/$kind-$grab"
        done
    done
done

/usr/bin/python3 - "$WORK" "$COUNT" <<'PY'
import statistics, sys
work, count = sys.argv[1], sys.argv[2]
for grab, title in (("paint", "painted once"), ("grab", "painted, then one grab()")):
    rows = {}
    print(f"{count} editors, {title}:")
    for kind in ("slideredit", "stock", "double", "stock-double", "none"):
        runs = [list(map(float, line.split())) for line in open(f"{work}/{kind}-{grab}")]
        rows[kind] = [statistics.median(r[i] for r in runs) for i in range(3)]
        print(f"  {kind:12s} {len(runs)} runs: {rows[kind][0]:8.1f} ms, "
              f"+{rows[kind][1] / 1024:6.2f} MiB resident ({rows[kind][2] / 1024:.2f} MiB in all)")
    w = rows["none"]
    for ours, stock in (("slideredit", "stock"), ("double", "stock-double")):
        a, b = rows[ours], rows[stock]
        print(f"  {ours} / {stock}, with the window: time {a[0] / b[0]:.3f}, "
              f"added memory {a[1] / b[1]:.3f}, all memory {a[2] / b[2]:.3f}")
        print(f"  {ours} / {stock}, the editors alone: time {(a[0] - w[0]) / (b[0] - w[0]):.3f}, "
              f"added memory {(a[1] - w[1]) / (b[1] - w[1]):.3f}")
PY
