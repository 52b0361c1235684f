#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The PyQt6 module installed into a prefix of one's own, as a Python programmer installs it from
# a build: the library's and the module's components into a fresh prefix, then Debian's python3
# with nothing but PYTHONPATH (no LD_LIBRARY_PATH) imports the module, makes a widget, and loads
# a Designer form and compiles it through the uic plugin installed beside it, given to PyQt6.uic
# by widgetPluginPath. The module finds the library by its run path, relative to its own folder.
#
#   check_prefix.sh BUILD_DIR WORK_DIR FORM
set -euo pipefail
build=$1
work=$2
form=$3
python=/usr/bin/python3
rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
prefix=$work/prefix
for component in libslideredit2 python3-slideredit; do
    cmake --install "$build" --component "$component" --prefix "$prefix" >>"$work/install.log"
done
site=$(find "$prefix" -name 'slideredit*.so' -path '*dist-packages*' -printf '%h\n')
[ -n "$site" ] || { echo "no module installed under $prefix"; exit 1; }
runpath=$(readelf -d "$site"/slideredit*.so | sed -n 's/.*Library runpath: \[\(.*\)\]/\1/p')
echo "module in ${site#"$prefix"/}, run path $runpath"
[[ $runpath == '$ORIGIN/'* ]] || { echo "the run path is not relative to the module"; exit 1; }

env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$site" "$python" - "$form" "$site" <<'EOF'
import os
import sys

from PyQt6 import uic
from PyQt6.QtCore import Qt
from PyQt6.QtWidgets import QApplication

import slideredit
from slideredit import DoubleSliderEditWidget, SliderEditWidget

form, site = sys.argv[1:]
assert os.path.dirname(slideredit.__file__) == site, slideredit.__file__
# PyQt6.uic looks for plugins in PyQt6's own folder only; the prefix's is added by hand.
uic.widgetPluginPath.append(os.path.join(site, 'PyQt6', 'uic', 'widget-plugins'))

app = QApplication([])
gain = SliderEditWidget(Qt.Orientation.Horizontal, suffix=' dB', minimum=-60, maximum=12)
gain.setValue(-6)
assert gain.text() == '-6 dB', gain.text()
dialog = uic.loadUi(form)
assert type(dialog.level) is SliderEditWidget, type(dialog.level)
assert type(dialog.gain) is DoubleSliderEditWidget, type(dialog.gain)
# Compiled as pyuic6 would, from Python, which is given the plugin's folder.
with open(form) as ui, open(os.path.join(os.environ['HOME'], 'level_form.py'), 'w') as module:
    uic.compileUi(ui, module)
print('the module and its uic plugin work from the prefix')
EOF
grep -x 'from slideredit import DoubleSliderEditWidget, SliderEditWidget' "$work/level_form.py"
