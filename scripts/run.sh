#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Project1 and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export BUILD_DIR=${BUILD_DIR:-build}
BUILD_TARGET=Project1 bash scripts/build.sh
exec "$BUILD_DIR/app/Project1"
