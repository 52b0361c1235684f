#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The widget library's binary interface against the baseline kept in the repository. Additions
# pass; anything else fails: a removed or changed function or variable, a changed type, a class
# whose size changed (even where abidiff counts that only as a change).
#
#   check_abi.sh BASELINE LIBRARY [SUPPRESSIONS]
#
# SUPPRESSIONS names what is no part of the interface programs link (the symbols the library
# exports for the project's own modules only).
#
# The baseline holds only what the public headers reach; the library is read whole, so that a
# change of a public class is seen wherever it shows (abidiff restricted to the headers on both
# sides reports a class of another size only as an unexplained indirect change).
#
# An intended break raises the library's major version (its SONAME) and writes a new baseline
# in the same commit; so does an addition: cmake --build build --target abi_baseline.
set -euo pipefail
baseline=$1
library=$2
suppressions=()
[ -z "${3:-}" ] || suppressions=(--suppressions "$3")

set +e
report=$(abidiff --no-show-locs --no-added-syms "${suppressions[@]}" "$baseline" "$library" 2>&1)
status=$?
set -e
[ -z "$report" ] || printf '%s\n' "$report"

# abidiff's exit status is a set of bits: 1 an error, 2 a usage error, 4 a change, 8 a change
# that is known to break.
if ((status & 3)); then
    echo "abidiff could not compare the library with the baseline (status $status)"
    exit 1
fi
if ((status & 8)); then
    echo "the binary interface broke"
    exit 1
fi
if ((status & 4)); then
    if grep -Eq '(^|[^0-9])[1-9][0-9]* (Removed|Changed)|size changed|[1-9][0-9]* [Cc]hanged type' \
        <<<"$report"; then
        echo "the binary interface changed: only additions keep it"
        exit 1
    fi
fi
# Additions keep every program that runs with the baseline running; the baseline should still
# record them, so the check says so.
full=$(abidiff --no-show-locs "${suppressions[@]}" "$baseline" "$library" 2>&1 || true)
if grep -Eq '[1-9][0-9]* Added' <<<"$full"; then
    printf '%s
' "$full"
    echo "additions only; record them in the baseline (target abi_baseline)"
else
    echo "the binary interface is the baseline's"
fi
