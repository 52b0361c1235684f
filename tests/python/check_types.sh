#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# mypy checks the Python a user copies against the module's type stubs: the examples
# (examples/python/*.py) and every ```python block of the README, each on its own, with the
# bodies of functions without annotations checked too. A call that gives one of the widget's own
# properties a value of the wrong type is refused, so the stubs do type the keyword arguments.
#
#   check_types.sh SOURCE_DIR STUB_DIR WORK_DIR
set -euo pipefail
source=$1
stubs=$2
work=$3
python=/usr/bin/python3
rm -rf "$work"
mkdir -p "$work/readme"
"$python" "$source/tests/readme/readme_blocks.py" --language python "$source/README.md" \
    "$work/readme" >"$work/readme.list"
echo "README: $(wc -l <"$work/readme.list") Python blocks"
mypy=("$python" -m mypy --check-untyped-defs --cache-dir=/dev/null --no-error-summary)
(cd "$work" && MYPYPATH=$stubs "${mypy[@]}" "$source"/examples/python/*.py readme/*.py)

cat >"$work/wrong_type.py" <<'PYTHON'
from slideredit import SliderEditWidget

SliderEditWidget(suffix=5)
PYTHON
if (cd "$work" && MYPYPATH=$stubs "${mypy[@]}" wrong_type.py >"$work/wrong_type.log"); then
    echo "mypy took suffix=5"
    exit 1
fi
grep -q 'suffix' "$work/wrong_type.log" || { cat "$work/wrong_type.log"; exit 1; }
echo "mypy: the examples and the README type-check; suffix=5 does not"
