#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (default 300), keeping
# each target's corpus under fuzz/corpus/<target>. Findings land in fuzz/findings/.
#
#   FUZZ_TARGETS   the targets to run, by name (default: all), e.g. "form_reader_fuzz"
#   FUZZ_OPTIONS   more libFuzzer options, e.g. "-fork=1 -ignore_crashes=1 -ignore_ooms=1"
#
# A target's seeds are fuzz/seeds/<target>/ and its dictionary fuzz/<target>.dict, when there are
# such. The form reader also starts from the program's own form description, read into a plain
# TForm.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh clang libclang-rt-14-dev
# The CMake preset "fuzz": clang, with the fuzzer's instrumentation and the sanitizers.
export BUILD_DIR=${BUILD_DIR:-build-fuzz}
PRESET=fuzz bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Font caches that fontconfig keeps for the life of the process are not ours to free.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0}
mkdir -p fuzz/findings

derived="$BUILD_DIR/seeds/form_reader_fuzz"
mkdir -p "$derived"
sed '1s/: TForm1\r\?$/: TForm/' app/Unit1.dfm >"$derived/Unit1.dfm"

read -r -a options <<<"${FUZZ_OPTIONS:-}"
for target in "$BUILD_DIR"/fuzz/*_fuzz; do
    name=$(basename "$target")
    if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then
        continue
    fi
    mkdir -p "fuzz/corpus/$name"
    seeds=()
    [ -d "fuzz/seeds/$name" ] && seeds+=("fuzz/seeds/$name")
    [ -d "$BUILD_DIR/seeds/$name" ] && seeds+=("$BUILD_DIR/seeds/$name")
    dict=()
    [ -f "fuzz/$name.dict" ] && dict=("-dict=fuzz/$name.dict")
    echo "== $name for ${FUZZ_SECONDS:-300} s"
    "$target" -max_total_time="${FUZZ_SECONDS:-300}" -print_final_stats=1 \
        -artifact_prefix="fuzz/findings/$name-" "${dict[@]}" "${options[@]}" \
        "fuzz/corpus/$name" "${seeds[@]}" 2>&1 |
        grep -E "^(#|stat::|==|INFO: seed|INFO: fuzzed for|Done|SUMMARY|Direct leak|    #|.*CRASH|.*artifact)" |
        tail -n 60
done
