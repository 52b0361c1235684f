#!/usr/bin/env bash
# Installs what is missing, builds Project1 and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja
cmake --build "$BUILD_DIR" --target Project1
exec "$BUILD_DIR/app/Project1"
