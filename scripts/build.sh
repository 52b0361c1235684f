#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as BUILD_DIR), passing any extra
# arguments on to CMake's configure step. BUILD_TARGET builds one target instead of all.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja "$@"
cmake --build "$BUILD_DIR" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
