#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's quick starts as a newcomer follows them: the components they name installed from
# the build into a fresh prefix, then each quick start's files, written out of the README as
# they stand (tests/readme/readme_blocks.py), built and run against that prefix alone on the
# offscreen platform: the C++ program with CMake, with COMPILER_FLAGS (every warning an error); the QML
# file with Qt's qml tool; the Python program with Debian's python3. Each must end with status 0
# and print nothing.
#
# Each program waits for its window to be closed; the test ends it half a second after it starts,
# without a line of the README changed: the C++ program is linked with one more source, whose
# Q_COREAPP_STARTUP_FUNCTION starts a timer that quits; the qml tool loads a second file beside
# the quick start's, whose Timer calls Qt.quit(); the Python program runs through runpy with
# QApplication.exec first starting the same timer.
#
#   check_quick_starts.sh BUILD_DIR SOURCE_DIR WORK_DIR COMPILER_FLAGS [qml] [python]
set -euo pipefail
build=$1
source=$2
work=$3
flags=$4
shift 4
forms=(cpp "$@")
python=/usr/bin/python3
rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"

"$python" "$source/tests/readme/readme_blocks.py" "$source/README.md" "$work/files" \
    >"$work/files.list"
echo "README files: $(tr '\n' ' ' <"$work/files.list")"

# The components, as the README's quick start installs them.
components=$(sed -n '/^for component in /{s/^for component in //;s/; do$//;p;q}' \
    "$source/README.md")
[ -n "$components" ] || { echo "the README names no components to install"; exit 1; }
prefix=$work/prefix
for component in $components; do
    cmake --install "$build" --component "$component" --prefix "$prefix" >>"$work/install.log"
done
echo "installed: $components"

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
failed=0
# Runs a quick start's program: it must end by itself with 0 and print nothing (but the offscreen
# platform's note that it passes no size hints on).
run() {
    local name=$1 status=0
    shift
    timeout 60 "$@" >"$work/$name.out" 2>&1 || status=$?
    local printed
    printed=$(grep -v 'does not support propagateSizeHints' "$work/$name.out" || true)
    if [ "$status" -ne 0 ] || [ -n "$printed" ]; then
        echo "$name: status $status"
        cat "$work/$name.out"
        failed=1
    else
        echo "$name: ran and ended"
    fi
}

for form in "${forms[@]}"; do
    case $form in
    cpp)
        [ -f "$work/files/cpp/CMakeLists.txt" ] && [ -f "$work/files/cpp/main.cpp" ] ||
            { echo "no cpp/CMakeLists.txt and cpp/main.cpp in the README"; failed=1; continue; }
        # The quick start's project as a folder of one that adds the timer to its programs.
        mkdir -p "$work/cpp"
        cat >"$work/cpp/quit_soon.cpp" <<'CPP'
#include <QCoreApplication>
#include <QTimer>

static void quitSoon() {
    QTimer::singleShot(500, QCoreApplication::instance(), &QCoreApplication::quit);
}
Q_COREAPP_STARTUP_FUNCTION(quitSoon)
CPP
        cat >"$work/cpp/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(quick_start LANGUAGES CXX)
add_subdirectory("$work/files/cpp" quick_start)
get_property(targets DIRECTORY "$work/files/cpp" PROPERTY BUILDSYSTEM_TARGETS)
foreach(target \${targets})
    get_target_property(type \${target} TYPE)
    if(type STREQUAL EXECUTABLE)
        target_sources(\${target} PRIVATE quit_soon.cpp)
        set_property(GLOBAL APPEND PROPERTY QUICK_START_PROGRAMS \$<TARGET_FILE:\${target}>)
    endif()
endforeach()
get_property(programs GLOBAL PROPERTY QUICK_START_PROGRAMS)
file(GENERATE OUTPUT programs.txt CONTENT "\$<JOIN:\${programs},\n>\n")
CMAKE
        if cmake -S "$work/cpp" -B "$work/cpp/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
            -DCMAKE_CXX_FLAGS="$flags" >"$work/cpp-configure.log" 2>&1 &&
            cmake --build "$work/cpp/build" >"$work/cpp-build.log" 2>&1; then
            while read -r program; do
                run "cpp $(basename "$program")" "$program"
            done <"$work/cpp/build/programs.txt"
        else
            cat "$work/cpp-configure.log" "$work/cpp-build.log"
            failed=1
        fi
        ;;
    qml)
        qml_files=("$work"/files/qml/*.qml)
        [ -f "${qml_files[0]}" ] || { echo "no qml/*.qml in the README"; failed=1; continue; }
        cat >"$work/quit_soon.qml" <<'QML'
import QtQuick

Timer {
    interval: 500
    running: true
    onTriggered: Qt.quit()
}
QML
        import_path=$(dirname "$(dirname "$(find "$prefix" -path '*/SliderEdit/qmldir')")")
        for file in "${qml_files[@]}"; do
            run "qml $(basename "$file")" env QML_IMPORT_PATH="$import_path" \
                QT_QUICK_BACKEND=software /usr/lib/qt6/bin/qml "$file" "$work/quit_soon.qml"
        done
        ;;
    python)
        py_files=("$work"/files/python/*.py)
        [ -f "${py_files[0]}" ] || { echo "no python/*.py in the README"; failed=1; continue; }
        site=$(find "$prefix" -name 'slideredit*.so' -path '*dist-packages*' -printf '%h\n')
        for file in "${py_files[@]}"; do
            run "python $(basename "$file")" env -u LD_LIBRARY_PATH PYTHONPATH="$site" \
                PYTHONDONTWRITEBYTECODE=1 "$python" -c '
import runpy
import sys

from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication

run_loop = QApplication.exec


def exec_briefly():
    QTimer.singleShot(500, QApplication.quit)
    return run_loop()


QApplication.exec = staticmethod(exec_briefly)
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
' "$file"
        done
        ;;
    esac
done
[ "$failed" -eq 0 ] && echo "the README's quick starts build, run and end"
exit "$failed"
