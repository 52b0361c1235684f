#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Project1 and runs the soak under real X input
# (EVENTS events, default 10000; SOAK_SEED picks the storm).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export BUILD_DIR=${BUILD_DIR:-build}
BUILD_TARGET=Project1 bash scripts/build.sh
bash tests/soak/soak.sh "$BUILD_DIR/app/Project1" "${EVENTS:-10000}"
