#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A thousand SliderEdits of the QML module in a Grid, made by a Repeater, beside a thousand Qt
# Quick Controls Slider + SpinBox pairs: the time to the window's first frame and the resident
# memory they add, with the software scene graph. The two run in turns, each run a process of
# its own, on the offscreen platform (QT_QPA_PLATFORM picks another). RUNS sets the number of
# runs of each (11 by default), COUNT the number of editors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake --preset default -B "$BUILD_DIR" > /dev/null
cmake --build "$BUILD_DIR" --target thousand_items
PROGRAM="$BUILD_DIR/bench/quick/thousand_items"

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QT_QUICK_BACKEND=software
export QML_IMPORT_PATH="$PWD/$BUILD_DIR/qml"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

for _ in $(seq "${RUNS:-11}"); do
    for kind in slideredit stock; do
        "$PROGRAM" "$kind" "${COUNT:-1000}" 2>/dev/null >> "$WORK/$kind"
    done
done

python3 - "$WORK" "${COUNT:-1000}" <<'PY'
import statistics, sys
work, count = sys.argv[1], sys.argv[2]
rows = {}
for kind in ("slideredit", "stock"):
    runs = [list(map(float, line.split())) for line in open(f"{work}/{kind}")]
    rows[kind] = [statistics.median(r[i] for r in runs) for i in range(3)]
    print(f"{kind:11s} {len(runs)} runs of {count}: {rows[kind][0]:8.1f} ms to the first frame, "
          f"+{rows[kind][1] / 1024:6.2f} MiB resident ({rows[kind][2] / 1024:.2f} MiB in all)")
a, b = rows["slideredit"], rows["stock"]
print(f"slideredit / stock: time {a[0] / b[0]:.3f}, added memory {a[1] / b[1]:.3f}, "
      f"all memory {a[2] / b[2]:.3f}")
PY
