#!/usr/bin/env bash
# Installs what is missing, builds Project1 and runs the soak under real X input
# (EVENTS events, default 10000; SOAK_SEED picks the storm).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja
cmake --build "$BUILD_DIR" --target Project1
bash tests/soak/soak.sh "$BUILD_DIR/app/Project1" "${EVENTS:-10000}"
