#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source of the project names its licence in its first lines: C++, sip, QML, Python, shell,
# CMake and the files CMake configures. Lists each source without the line and fails if any.
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard)
else
    files=$(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||')
fi
missing=0
checked=0
while IFS= read -r file; do
    case "$file" in
    *.cpp | *.h | *.sip | *.qml | *.py | *.pyi | *.sh | *.cmake | *.in | */CMakeLists.txt | \
        CMakeLists.txt | .ci/run | pyproject.toml | */pyproject.toml) ;;
    *) continue ;;
    esac
    [ -f "$file" ] || continue
    checked=$((checked + 1))
    if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "no licence line: $file"
        missing=$((missing + 1))
    fi
done <<<"$files"
echo "$checked sources, $missing without a licence line"
[ "$missing" -eq 0 ] && [ "$checked" -gt 0 ]
