#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures with the CMake preset PRESET (default: "default", see CMakePresets.json) and builds
# into the preset's folder, or into BUILD_DIR when it is set. Extra arguments go on to CMake's
# configure step; BUILD_TARGET builds one target instead of all.
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET=${PRESET:-default}
if [ -n "${BUILD_DIR:-}" ]; then
    cmake --preset "$PRESET" -B "$BUILD_DIR" "$@"
    cmake --build "$BUILD_DIR" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
else
    cmake --preset "$PRESET" "$@"
    cmake --build --preset "$PRESET" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
fi
