#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The code size of the widget library and of Project1 (size: text, data, bss), and the five
# object files that give the library most of its code, read from a map of the library's link:
# the bytes of code, read-only data and unwinding tables each brings in, and the archive member
# that pulled it in with the symbol it was wanted for. PRESET picks the CMake preset (default:
# "default"); BUILD_DIR the build folder (default: the preset's).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
PRESET=${PRESET:-default}
if [ "$PRESET" = default ]; then
    BUILD_DIR=${BUILD_DIR:-build}
else
    BUILD_DIR=${BUILD_DIR:-build-$PRESET}
fi
cmake --preset "$PRESET" -B "$BUILD_DIR" > /dev/null
cmake --build "$BUILD_DIR" --target slideredit Project1 > /dev/null

cd "$BUILD_DIR"
library=$(ls widget/libslideredit.so.*.*.*)
size "$library" app/Project1

# The library linked once more, as the build links it, with a map beside it.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
link=$(ninja -t commands "$library" | tail -n 1)
eval "${link/-o $library/-o $WORK/library.so -Wl,-Map,$WORK/library.map}"

/usr/bin/python3 - "$WORK/library.map" <<'PY'
import collections, re, sys

counted = re.compile(r"\.(text|rodata|eh_frame|gcc_except_table)\b")
# An input section's line: " .text.name 0xADDRESS 0xSIZE file", the name alone on its own line
# when it is long, then the rest on the next.
part = re.compile(r"^\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S+)")
sizes = collections.Counter()
why = {}
section = None
lines = open(sys.argv[1]).read().splitlines()
for i, line in enumerate(lines):
    if line.startswith("Archive member included"):
        # "member" then, on the same line or indented on the next, "file (symbol)".
        member = None
        for entry in lines[i + 1 :]:
            if not entry.strip():
                if why:
                    break
                continue
            if entry[0] != " ":
                member, _, reason = entry.partition(" ")
                if reason.strip():
                    why[member] = reason.strip()
            elif member:
                why[member] = entry.strip()
    if line.startswith(" .") and not line.startswith(" *"):
        fields = line.split()
        section = fields[0] if counted.match(fields[0]) else None
        if section and len(fields) >= 4:
            sizes[fields[3]] += int(fields[2], 16)
            section = None
        continue
    if section:
        m = part.match(line)
        if m:
            sizes[m.group(2)] += int(m.group(1), 16)
        section = None

print("\nThe library's largest contributors (code, read-only data and unwinding tables):")
for name, size in sizes.most_common(int(__import__("os").environ.get("TOP", "5"))):
    print(f"  {size:8,d}  {name}")
    if name in why:
        print(f"            pulled in by {why[name]}")
PY
