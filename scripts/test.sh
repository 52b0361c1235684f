#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs the whole test suite: the CMake preset PRESET
# (default: "default"; "clang" builds it with Clang), in the preset's folder or in BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET=${PRESET:-default}
extras=()
# The Clang build needs the compiler, which the usual set leaves out.
[ "$PRESET" != clang ] || extras+=(clang)
bash scripts/deps.sh "${extras[@]}"
PRESET=$PRESET bash scripts/build.sh
if [ -n "${BUILD_DIR:-}" ]; then
    ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 900
else
    ctest --preset "$PRESET"
fi
