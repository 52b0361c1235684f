#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package of the QML module that scripts/package.sh built,
# qml6-module-slideredit: its fields, its exact file list (the module's folder in Qt 6's QML
# folder: qmldir, plugin and qmltypes), a stripped plugin without a run path, lintian without a
# single tag (information included), the same files from `cmake --install` of its component; then
# the package installed with apt as a user installs it, with the widget library's package whose
# editor it uses, the Qt Quick example started by Qt's qml tool with no import path of ours in its
# environment (the module found where Qt looks), and both packages purged again.
#
#   tests/package/check_qml_module.sh [BUILD_DIR]     (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-package}
package=qml6-module-slideredit
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
module_dir=/usr/lib/$multiarch/qt6/qml/SliderEdit
qml=/usr/lib/qt6/bin/qml

found=("$build/$package"_*.deb)
if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
    echo "expected one $package package in $build/, found: ${found[*]}"
    exit 1
fi
deb=${found[0]}
echo "checking $deb"
library_debs=("$build"/libslideredit[0-9]*_*.deb)
library_packages=()
for library in "${library_debs[@]}"; do
    library_packages+=("$(dpkg-deb -f "$library" Package)")
done
. tests/package/checks.sh
version=$library_version

work=$(mktemp -d /tmp/qml-module-package-XXXXXX)
installed=0
cleanup() {
    [ "$installed" -eq 0 ] || dpkg --purge "$package" "${library_packages[@]}" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT


field() { dpkg-deb -f "$deb" "$1"; }

fields() {
    local ok=0 depends
    [ "$(field Package)" = "$package" ] || ok=1
    [ "$(field Version)" = "$version" ] || { echo "Version $(field Version), not $version"; ok=1; }
    [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || ok=1
    [ "$(field Multi-Arch)" = same ] || { echo "Multi-Arch: $(field Multi-Arch)"; ok=1; }
    [ "$(field Section)" = libs ] || ok=1
    depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
    echo "Depends: $(field Depends)"
    # Qt Widgets draws the native appearance under a QApplication.
    for needed in qml6-module-qtquick qml6-module-qtqml-workerscript libqt6quick6 libqt6qml6 \
        libqt6widgets6; do
        grep -q "^$needed\( \|$\)" <<<"$depends" || { echo "no $needed"; ok=1; }
    done
    return $ok
}

contents() {
    local ok=0
    diff -u <(
        cat <<LIST
.$module_dir/libslideredit_quick.so
.$module_dir/qmldir
.$module_dir/slideredit_quick.qmltypes
./usr/share/doc/$package/changelog.gz
./usr/share/doc/$package/copyright
LIST
    ) <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort) || ok=1
    dpkg-deb -x "$deb" "$work/unpacked"
    local plugin=$work/unpacked$module_dir/libslideredit_quick.so
    file "$plugin" | grep -q ', stripped' || { echo "the plugin is not stripped"; ok=1; }
    if readelf -d "$plugin" | grep -E 'RPATH|RUNPATH'; then
        echo "the plugin has a run path"
        ok=1
    fi
    grep -qx 'module SliderEdit' "$work/unpacked$module_dir/qmldir" || ok=1
    grep -q '"SliderEdit/SliderEdit 2.1"' "$work/unpacked$module_dir/slideredit_quick.qmltypes" ||
        { echo "the qmltypes do not name the type"; ok=1; }
    return $ok
}

lintian_clean() {
    local status=0
    lintian --fail-on error,warning,info --display-info --tag-display-limit 0 "$deb" \
        >"$work/lintian.log" 2>&1 || status=$?
    grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
    return $status
}

cmake_install() {
    local prefix=$work/prefix
    cmake --install "$build" --component "$package" --prefix "$prefix" >"$work/install.log" ||
        { cat "$work/install.log"; return 1; }
    diff -u <(cd "$work/unpacked/usr" && find . ! -type d | sort) \
        <(cd "$prefix" && find . ! -type d | sort)
}

# The example from the system: no QML_IMPORT_PATH, nothing of the build in the environment.
installed_module() {
    local ok=0
    installed=1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$deb" \
        "${library_debs[@]/#/./}" \
        >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; return 1; }
    cat >"$work/run.qml" <<QML
import QtQuick
Item {
    Loader {
        id: example
        source: "file://$PWD/examples/quick/main.qml"
    }
    Timer {
        interval: 300
        running: true
        onTriggered: {
            const window = example.item
            const ready = example.status === Loader.Ready && window.level === 0
            console.info(ready ? "example started" : "example did not start")
            Qt.exit(ready ? 0 : 1)
        }
    }
}
QML
    env -i HOME="$HOME" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
        "$qml" "$work/run.qml" >"$work/run.log" 2>&1 || ok=1
    cat "$work/run.log"
    grep -q 'example started' "$work/run.log" || ok=1
    # Nothing else said: no warning of Qt's nor of the module's.
    if grep -v 'example started' "$work/run.log" | grep -q .; then
        echo "the example printed more"
        ok=1
    fi
    dpkg --purge "$package" "${library_packages[@]}" >/dev/null
    installed=0
    [ ! -e "$module_dir" ] || { echo "$module_dir stays after the purge"; ok=1; }
    return $ok
}

check fields
check contents
check lintian_clean
check cmake_install
check installed_module

checks_summary "$package"
