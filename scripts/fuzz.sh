#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (default 300), keeping
# each target's corpus under fuzz/corpus/<target>. Findings land in fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh clang libclang-rt-14-dev
BUILD_DIR=${BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DSLIDER_FUZZ=ON -DSLIDER_TESTS=OFF \
    -DSLIDER_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Font caches that fontconfig keeps for the life of the process are not ours to free.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0}
mkdir -p fuzz/findings
for target in "$BUILD_DIR"/fuzz/*_fuzz; do
    name=$(basename "$target")
    mkdir -p "fuzz/corpus/$name"
    seeds=()
    [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
    echo "== $name for ${FUZZ_SECONDS:-300} s"
    "$target" -max_total_time="${FUZZ_SECONDS:-300}" -print_final_stats=1 \
        -artifact_prefix="fuzz/findings/$name-" "fuzz/corpus/$name" "${seeds[@]}" 2>&1 |
        grep -E "^(#|stat::|==|INFO: seed|Done|SUMMARY|Direct leak|    #)" | tail -n 40
done
