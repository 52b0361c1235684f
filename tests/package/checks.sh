# SPDX-License-Identifier: MIT
# What the package checks share, sourced from the source root: the library's own version, read
# from the top CMakeLists.txt (SLIDEREDIT_VERSION), and check NAME, which runs one check (a
# function of the script, which returns its verdict), shows its output and counts it; a failure
# does not stop the rest. checks_summary NAME ends the script: the counts, and a failure if any
# check failed.

library_version=$(sed -n 's/^set(SLIDEREDIT_VERSION \([0-9.]*\))$/\1/p' CMakeLists.txt)

passed=0
failed=0
check() {
    echo "--- $1"
    if "$1"; then
        passed=$((passed + 1))
    else
        echo "FAIL: $1"
        failed=$((failed + 1))
    fi
}

checks_summary() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
