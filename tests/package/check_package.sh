#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian packages that scripts/package.sh built. project1: its fields and exact file
# list, desktop-file-validate and appstreamcli on what it ships, the manual page, the icons
# (tests/package/check_icons.py), the unpacked program without a display (and the version it
# prints) and in a private Xvfb server (its window, class and icon sizes, closed like a window
# manager closes it). The program's packages carry its version, the project's in CMakeLists.txt;
# the library's carry the library's own, SLIDEREDIT_VERSION there.
# libslideredit2 and libslideredit-dev: their fields and control files as a shared library's,
# their exact file lists, and the two installed with dpkg as a programmer installs them: the
# example built against the system with find_package alone and with pkg-config alone and run in
# Xvfb, the Designer plugin found where Designer looks, then both purged; libslideredit2's symbols
# file matches what the library exports. All of them: apt would install them, lintian reports no
# tag at all (information included), and `cmake --install` of each component of the same build
# installs the same files.
# python3-slideredit: its fields and exact file list, and the package installed with dpkg beside
# libslideredit2: the Python example, a Designer form loaded by PyQt6.uic and compiled by pyuic6,
# and the module's tests, all run by Debian's python3 with nothing of the build in their
# environment; then both purged.
# qml6-module-slideredit and libslideredit-doc (the API reference, registered with doc-base)
# have scripts of their own, which run last: tests/package/check_qml_module.sh and
# tests/package/check_doc_package.sh.
#
#   tests/package/check_package.sh [BUILD_DIR]     (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-package}
python=/usr/bin/python3

id=org.slideredit.project1
no_display="Project1 cannot start: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)."
sizes=(16 24 32 48 64 128 256)

# What the package holds: every file, no more.
expected_files() {
    cat <<EOF
./usr/bin/Project1
./usr/share/applications/$id.desktop
./usr/share/doc/project1/changelog.gz
./usr/share/doc/project1/copyright
./usr/share/icons/hicolor/scalable/apps/project1.svg
./usr/share/man/man1/Project1.1.gz
./usr/share/metainfo/$id.metainfo.xml
EOF
    for n in "${sizes[@]}"; do
        echo "./usr/share/icons/hicolor/${n}x${n}/apps/project1.png"
    done
}

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
designer_dir=$(qtpaths6 --plugin-dir)/designer
libraries=(libslideredit2 libslideredit-dev)
python_dir=/usr/lib/python3/dist-packages
# The library's own version, apart from the program's.

# What each library package holds: every file, no more.
expected_library_files() {
    case $1 in
    libslideredit2)
        cat <<EOF
./usr/lib/$multiarch/libslideredit.so.2
./usr/lib/$multiarch/libslideredit.so.2.1.0
./usr/share/doc/libslideredit2/changelog.gz
./usr/share/doc/libslideredit2/copyright
EOF
        ;;
    libslideredit-dev)
        cat <<EOF
./usr/include/SliderEdit/DoubleSliderEditWidget.h
./usr/include/SliderEdit/SliderEditWidget.h
./usr/include/SliderEdit/slideredit_export.h
./usr/share/sip/slideredit/DoubleSliderEditWidget.sip
./usr/share/sip/slideredit/SliderEditWidget.sip
./usr/share/sip/slideredit/slideredit.toml
./usr/share/sip/slideredit/slidereditmod.sip
./usr/lib/$multiarch/cmake/SliderEdit/SliderEditConfig.cmake
./usr/lib/$multiarch/cmake/SliderEdit/SliderEditConfigVersion.cmake
./usr/lib/$multiarch/cmake/SliderEdit/SliderEditTargets-release.cmake
./usr/lib/$multiarch/cmake/SliderEdit/SliderEditTargets.cmake
./usr/lib/$multiarch/libslideredit.so
./usr/lib/$multiarch/pkgconfig/slideredit.pc
.$designer_dir/libslideredit_designer.so
./usr/share/doc/libslideredit-dev/changelog.gz
./usr/share/doc/libslideredit-dev/copyright
EOF
        ;;
    python3-slideredit)
        cat <<EOF
.$python_dir/PyQt6/uic/widget-plugins/slideredit.py
.$python_dir/slideredit.abi3.so
.$python_dir/slideredit.pyi
./usr/share/doc/python3-slideredit/changelog.gz
./usr/share/doc/python3-slideredit/copyright
EOF
        ;;
    esac
}

work=$(mktemp -d /tmp/project1-package-XXXXXX)
xvfb_pid=""
app_pid=""
installed_libraries=0
installed_python=0
cleanup() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ "$installed_libraries" -eq 0 ] || dpkg --purge "${libraries[@]}" >/dev/null 2>&1 || true
    [ "$installed_python" -eq 0 ] ||
        dpkg --purge python3-slideredit libslideredit2 >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

. tests/package/checks.sh

debs=("$build"/project1_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one project1 package in $build/, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
root=$work/root
dpkg-deb -x "$deb" "$root"
echo "checking $deb"
declare -A library_debs
for package in "${libraries[@]}"; do
    found=("$build/$package"_*.deb)
    if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
        echo "expected one $package package in $build/, found: ${found[*]}"
        exit 1
    fi
    library_debs[$package]=${found[0]}
    echo "checking ${found[0]}"
done
python_debs=("$build"/python3-slideredit_*.deb)
if [ ${#python_debs[@]} -ne 1 ] || [ ! -f "${python_debs[0]}" ]; then
    echo "expected one python3-slideredit package in $build/, found: ${python_debs[*]}"
    exit 1
fi
python_deb=${python_debs[0]}
echo "checking $python_deb"

field() { dpkg-deb -f "$deb" "$1"; }

fields() {
    local version changelog release ok=0
    version=$(sed -n 's/^project([A-Za-z0-9_]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    changelog=$(zcat "$root/usr/share/doc/project1/changelog.gz" | sed -n '1s/^project1 (\([^)]*\)).*/\1/p')
    release=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml" |
        head -n 1 | cut -d'"' -f2)
    echo "Package $(field Package), Version $(field Version), CMake $version, changelog" \
        "$changelog, metadata $release"
    [ "$(field Package)" = project1 ] || ok=1
    [ -n "$version" ] && [ "$(field Version)" = "$version" ] || ok=1
    [ "$changelog" = "$version" ] && [ "$release" = "$version" ] || ok=1
    [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || ok=1
    [ "$(field Section)" = utils ] || ok=1
    field Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || ok=1
    [ -n "$(field Description | sed -n 2p)" ] || ok=1
    # Computed from the program's libraries, plus the toolkit's platform plugins.
    echo "Depends: $(field Depends)"
    local dep names
    names=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
    for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
        grep -qxF "$dep" <<<"$names" || { echo "no $dep"; ok=1; }
    done
    return $ok
}

contents() {
    local listed
    listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
    diff -u <(expected_files | sort) <(echo "$listed") || return 1
    # Owned by root, and only the program executable.
    dpkg-deb -c "$deb" | awk '
        $2 != "root/root" { print "owner: " $0; bad = 1 }
        $1 ~ /^-/ && $6 == "./usr/bin/Project1" && $1 != "-rwxr-xr-x" { print "mode: " $0; bad = 1 }
        $1 ~ /^-/ && $6 != "./usr/bin/Project1" && $1 != "-rw-r--r--" { print "mode: " $0; bad = 1 }
        END { exit bad }' || return 1
    file "$root/usr/bin/Project1" | grep -q ', stripped'
}

# The library packages as a shared library's: named after the SONAME, a shlibs file for what
# links it, dpkg's ldconfig trigger and no maintainer scripts, Multi-Arch, and a -dev package
# that needs the library of its own version and Qt's development files. The library's version
# is its own, 2.1, not the program's, and so is its changelog's.
library_fields() {
    local lib=${library_debs[libslideredit2]} dev=${library_debs[libslideredit-dev]}
    local version=$library_version soname changelog package ok=0
    echo "library version $version (CMakeLists.txt)"
    [ "$version" = 2.1 ] || ok=1
    soname=$(dpkg-deb --fsys-tarfile "$lib" |
        tar -xOf - "./usr/lib/$multiarch/libslideredit.so.$version.0" >"$work/library.so" &&
        readelf -d "$work/library.so" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
    echo "SONAME $soname"
    [ "$soname" = libslideredit.so.2 ] || ok=1
    changelog=$(dpkg-deb --fsys-tarfile "$lib" |
        tar -xOf - ./usr/share/doc/libslideredit2/changelog.gz | zcat |
        sed -n '1s/^slideredit (\([^)]*\)).*/\1/p')
    echo "changelog $changelog"
    [ "$changelog" = "$version" ] || ok=1
    for package in "${libraries[@]}"; do
        local file=${library_debs[$package]}
        echo "$package: $(dpkg-deb -f "$file" Version), $(dpkg-deb -f "$file" Section)," \
            "Multi-Arch: $(dpkg-deb -f "$file" Multi-Arch)"
        [ "$(dpkg-deb -f "$file" Package)" = "$package" ] || ok=1
        [ "$(dpkg-deb -f "$file" Version)" = "$version" ] || ok=1
        [ "$(basename "$file")" = "${package}_${version}_$(dpkg --print-architecture).deb" ] || ok=1
        [ "$(dpkg-deb -f "$file" Architecture)" = "$(dpkg --print-architecture)" ] || ok=1
        [ "$(dpkg-deb -f "$file" Multi-Arch)" = same ] || ok=1
        [ -n "$(dpkg-deb -f "$file" Description | sed -n 2p)" ] || ok=1
    done
    [ "$(dpkg-deb -f "$lib" Section)" = libs ] || ok=1
    [ "$(dpkg-deb -f "$dev" Section)" = libdevel ] || ok=1
    echo "shlibs: $(dpkg-deb -I "$lib" shlibs)"
    [ "$(dpkg-deb -I "$lib" shlibs)" = "libslideredit 2 libslideredit2 (>= $version)" ] || ok=1
    [ "$(dpkg-deb -I "$lib" triggers)" = "activate-noawait ldconfig" ] || ok=1
    # The symbols file names exactly what the library exports, each with the version that
    # brought it (dpkg-gensymbols fails on any symbol added, lost or of another version).
    local symbols=$work/symbols
    mkdir -p "$symbols/root"
    dpkg-deb -x "$lib" "$symbols/root"
    dpkg-deb -I "$lib" symbols >"$symbols/symbols"
    (cd "$symbols" && dpkg-gensymbols -c4 -plibslideredit2 -v"$version" -Proot \
        -I"$symbols/symbols" -e"root/usr/lib/$multiarch/libslideredit.so.$version.0" \
        -O"$symbols/generated") || ok=1
    local script
    for script in preinst postinst prerm postrm; do
        if dpkg-deb -I "$lib" "$script" >/dev/null 2>&1; then
            echo "libslideredit2 has a $script"
            ok=1
        fi
    done
    echo "libslideredit2 Depends: $(dpkg-deb -f "$lib" Depends)"
    echo "libslideredit-dev Depends: $(dpkg-deb -f "$dev" Depends)"
    dpkg-deb -f "$lib" Depends | grep -q 'libqt6widgets6' || ok=1
    local depends
    depends=$(dpkg-deb -f "$dev" Depends | tr ',' '\n' | sed 's/^ *//')
    grep -qxF "libslideredit2 (= $version)" <<<"$depends" ||
        { echo "no libslideredit2 (= $version)"; ok=1; }
    grep -qx 'qt6-base-dev' <<<"$depends" || { echo "no qt6-base-dev"; ok=1; }
    return $ok
}

library_contents() {
    local package ok=0
    for package in "${libraries[@]}"; do
        local file=${library_debs[$package]}
        diff -u <(expected_library_files "$package" | sort) \
            <(dpkg-deb -c "$file" | awk '$1 !~ /^d/ { print $6 }' | sort) || ok=1
        dpkg-deb -c "$file" | awk '
            $2 != "root/root" { print "owner: " $0; bad = 1 }
            $1 ~ /^-/ && $1 != "-rw-r--r--" { print "mode: " $0; bad = 1 }
            END { exit bad }' || ok=1
    done
    # The library and the plugin are stripped.
    local unpacked=$work/libraries
    dpkg-deb -x "${library_debs[libslideredit2]}" "$unpacked"
    dpkg-deb -x "${library_debs[libslideredit-dev]}" "$unpacked"
    file -L "$unpacked/usr/lib/$multiarch/libslideredit.so.2" | grep -q ', stripped' || ok=1
    file "$unpacked$designer_dir/libslideredit_designer.so" | grep -q ', stripped' || ok=1
    return $ok
}

installable() {
    apt-get install --simulate --no-install-recommends "./$deb" \
        "./${library_debs[libslideredit2]}" "./${library_debs[libslideredit-dev]}" \
        "./$python_deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; return 1; }
    grep -E '^Inst (project1|libslideredit2|libslideredit-dev|python3-slideredit) ' "$work/apt.log"
}

lintian_clean() {
    local status=0
    lintian --fail-on error,warning,info --display-info --tag-display-limit 0 "$deb" \
        "${library_debs[libslideredit2]}" "${library_debs[libslideredit-dev]}" "$python_deb" \
        >"$work/lintian.log" 2>&1 || status=$?
    grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
    return $status
}

desktop_entry() {
    local entry=$root/usr/share/applications/$id.desktop out
    out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; return 1; }
    [ -z "$out" ] || { echo "$out"; return 1; }
    # What it names is in the package.
    grep -qx 'Exec=Project1' "$entry" && [ -x "$root/usr/bin/Project1" ] &&
        grep -qx 'Icon=project1' "$entry" && grep -qx 'StartupWMClass=Project1' "$entry"
}

appstream() {
    local metainfo=$root/usr/share/metainfo/$id.metainfo.xml
    appstreamcli validate --no-net --strict --pedantic "$metainfo" &&
        appstreamcli validate-tree --no-net --strict --pedantic "$root" &&
        grep -q "<id>$id</id>" "$metainfo" &&
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
}

manual_page() {
    local page=$root/usr/share/man/man1/Project1.1.gz warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 \
        >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings"; return 1; }
    # Its diagnostics quote what the program writes.
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | grep -qF "$no_display"
}

icons() {
    "$python" tests/package/check_icons.py app/icons "$root/usr/share/icons/hicolor"
}

without_display() {
    local status=0 version
    env -i PATH=/usr/bin:/bin HOME="$work" "$root/usr/bin/Project1" >"$work/out" 2>"$work/err" ||
        status=$?
    echo "status $status; stderr: $(cat "$work/err")"
    [ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "$no_display" ] && [ ! -s "$work/out" ] ||
        return 1
    # Its own options need none: the version it prints is the package's.
    version=$(env -i PATH=/usr/bin:/bin HOME="$work" "$root/usr/bin/Project1" --version) ||
        return 1
    echo "--version: $version"
    [ "$version" = "Project1 $(field Version)" ]
}

# Starts the private Xvfb server that the checks below show their windows on, once.
start_xvfb() {
    [ -z "$xvfb_pid" ] || return 0
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local display
    read -r -t 20 display <"$work/display" || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$display"
    mkdir -m 700 "$work/runtime"
}

# The unpacked program in a private Xvfb: its window shows, carries the program's class and an
# icon in every size, closes when asked, and the program ends normally having printed nothing.
window() {
    start_xvfb || return 1
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
        "$root/usr/bin/Project1" >"$work/project1.log" 2>&1 &
    app_pid=$!
    local form
    form=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) || true
    [ -n "$form" ] || { echo "no window named Form1"; cat "$work/project1.log"; return 1; }
    local class icon_sizes
    class=$(xprop -id "$form" WM_CLASS)
    # The window takes its icon, every size at once, once its first frame is shown.
    local tries=0
    icon_sizes=$("$python" tests/package/x11.py icon-sizes "$form" | tr '\n' ' ')
    while [ -z "$icon_sizes" ] && [ "$tries" -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
        icon_sizes=$("$python" tests/package/x11.py icon-sizes "$form" | tr '\n' ' ')
    done
    echo "window $form: $class; icon sizes: $icon_sizes"
    local ok=0
    [ "$class" = 'WM_CLASS(STRING) = "Project1", "Project1"' ] || ok=1
    local n
    for n in "${sizes[@]}"; do
        [[ " $icon_sizes" == *" ${n}x${n} "* ]] || { echo "no ${n}x${n} icon"; ok=1; }
    done
    "$python" tests/package/x11.py close "$form"
    local waited=0
    while kill -0 "$app_pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    local status=0
    if kill -0 "$app_pid" 2>/dev/null; then
        echo "still running 10 s after its window was closed"
        return 1
    fi
    wait "$app_pid" || status=$?
    app_pid=""
    echo "exit status $status"
    [ "$status" -eq 0 ] || ok=1
    if [ -s "$work/project1.log" ]; then
        echo "it printed:"
        cat "$work/project1.log"
        ok=1
    fi
    return $ok
}

# The two library packages installed by dpkg as a programmer installs them: the example built
# against the system with find_package alone and with pkg-config alone, as C++17 with every
# warning an error, both run in Xvfb; the Designer plugin where Qt's Designer looks, found there
# by QUiLoader, which makes the widget of a form through it; then both purged, leaving nothing.
installed_libraries() {
    local package
    for package in "${libraries[@]}"; do
        if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            echo "$package is installed already; this check installs and purges its own"
            return 1
        fi
    done
    installed_libraries=1
    dpkg -i "${library_debs[libslideredit2]}" "${library_debs[libslideredit-dev]}" \
        >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; return 1; }
    local ok=0 flags="-Wall -Wextra -Werror -pedantic"
    echo "find_package:"
    { cmake -S examples -B "$work/example" -G Ninja -DCMAKE_CXX_STANDARD=17 \
        -DCMAKE_CXX_STANDARD_REQUIRED=ON -DCMAKE_CXX_FLAGS="$flags" &&
        cmake --build "$work/example"; } >"$work/example.log" 2>&1 ||
        { cat "$work/example.log"; ok=1; }
    grep -q "SliderEdit_DIR:PATH=/usr/lib/$multiarch/cmake/SliderEdit" \
        "$work/example/CMakeCache.txt" || { echo "SliderEdit not found in /usr"; ok=1; }
    echo "pkg-config: $(pkg-config --modversion slideredit):" \
        "$(pkg-config --cflags --libs slideredit)"
    [ "$(pkg-config --modversion slideredit)" = "$library_version" ] || ok=1
    # shellcheck disable=SC2046,SC2086
    g++ -std=c++17 $flags examples/main.cpp -o "$work/pkgconfig-example" \
        $(pkg-config --cflags --libs slideredit) || ok=1
    start_xvfb || return 1
    local program
    for program in "$work/example/slideredit_example" "$work/pkgconfig-example"; do
        [ -x "$program" ] || continue
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
            timeout 60 "$program" --check || ok=1
    done
    ls -l "$designer_dir/libslideredit_designer.so" || ok=1
    # shellcheck disable=SC2046,SC2086
    g++ -std=c++17 $flags tests/package/load_form.cpp -o "$work/load-form" \
        $(pkg-config --cflags --libs Qt6UiTools Qt6Widgets) || ok=1
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" "$work/load-form" || ok=1

    dpkg --purge "${libraries[@]}" >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; ok=1; }
    installed_libraries=0
    local path
    while read -r path; do
        if [ -e "${path#.}" ] || [ -L "${path#.}" ]; then
            echo "left after the purge: ${path#.}"
            ok=1
        fi
    done < <(expected_library_files libslideredit2; expected_library_files libslideredit-dev)
    return $ok
}

# python3-slideredit: the library's version, Debian's Python section, no Multi-Arch (the module's
# name is the same on every architecture), dependencies on the library, on PyQt6, on its sip
# module within one ABI and on python3; its exact files, the module stripped.
python_fields() {
    local ok=0 depends dep
    echo "$(dpkg-deb -f "$python_deb" Package) $(dpkg-deb -f "$python_deb" Version)," \
        "$(dpkg-deb -f "$python_deb" Section), Multi-Arch: $(dpkg-deb -f "$python_deb" Multi-Arch)"
    [ "$(dpkg-deb -f "$python_deb" Package)" = python3-slideredit ] || ok=1
    [ "$(dpkg-deb -f "$python_deb" Version)" = "$library_version" ] || ok=1
    [ "$(basename "$python_deb")" = \
        "python3-slideredit_${library_version}_$(dpkg --print-architecture).deb" ] || ok=1
    [ "$(dpkg-deb -f "$python_deb" Architecture)" = "$(dpkg --print-architecture)" ] || ok=1
    [ "$(dpkg-deb -f "$python_deb" Section)" = python ] || ok=1
    [[ "$(dpkg-deb -f "$python_deb" Multi-Arch)" =~ ^(no)?$ ]] || ok=1
    [ -n "$(dpkg-deb -f "$python_deb" Description | sed -n 2p)" ] || ok=1
    echo "Depends: $(dpkg-deb -f "$python_deb" Depends)"
    depends=$(dpkg-deb -f "$python_deb" Depends | tr ',' '\n' | sed 's/^ *//')
    for dep in "libslideredit2 (>= $library_version)" 'python3-pyqt6 (>= [0-9.]*)' \
        'python3-pyqt6.sip (>= 13\.[0-9]*)' 'python3-pyqt6.sip (<< 14)' 'python3 (>= [0-9.~]*)' \
        'libqt6widgets6 (>= [0-9.]*)'; do
        grep -qx "$dep" <<<"$depends" || { echo "no $dep"; ok=1; }
    done
    diff -u <(expected_library_files python3-slideredit | sort) \
        <(dpkg-deb -c "$python_deb" | awk '$1 !~ /^d/ { print $6 }' | sort) || ok=1
    dpkg-deb -c "$python_deb" | awk '
        $2 != "root/root" { print "owner: " $0; bad = 1 }
        $1 ~ /^-/ && $1 != "-rw-r--r--" { print "mode: " $0; bad = 1 }
        END { exit bad }' || ok=1
    dpkg-deb -x "$python_deb" "$work/python"
    file "$work/python$python_dir/slideredit.abi3.so" | grep -q ', stripped' ||
        { echo "the module is not stripped"; ok=1; }
    return $ok
}

# python3-slideredit installed by dpkg with libslideredit2, as a Python programmer installs it,
# and used by Debian's python3 with no PYTHONPATH or LD_LIBRARY_PATH: the example checks itself
# in Xvfb; a Designer form (which names the C++ header) loads through PyQt6.uic.loadUi and
# compiles with pyuic6 into a module that makes working widgets, through the uic plugin where
# PyQt6 looks for it; the module's tests pass against it; then both purged, leaving nothing.
installed_python() {
    local package
    for package in libslideredit2 python3-slideredit; do
        if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            echo "$package is installed already; this check installs and purges its own"
            return 1
        fi
    done
    installed_python=1
    dpkg -i "${library_debs[libslideredit2]}" "$python_deb" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log"; return 1; }
    local ok=0 form=tests/python/level_form.ui
    start_xvfb || return 1
    local -a run=(env -i PATH=/usr/bin:/bin HOME="$work" DISPLAY="$DISPLAY"
        XDG_RUNTIME_DIR="$work/runtime" PYTHONDONTWRITEBYTECODE=1)
    "${run[@]}" timeout 60 "$python" examples/python/slideredit_example.py --check || ok=1
    "${run[@]}" "$python" -c 'import slideredit; print(slideredit.__file__)' || ok=1
    (cd "$work" && "${run[@]}" pyuic6 "$OLDPWD/$form" -o level_form.py) || ok=1
    grep -x 'from slideredit import DoubleSliderEditWidget, SliderEditWidget' \
        "$work/level_form.py" || ok=1
    "${run[@]}" QT_QPA_PLATFORM=offscreen "$python" - "$form" "$work" <<'EOF' || ok=1
import sys
from PyQt6 import uic
from PyQt6.QtWidgets import QApplication, QDialog
from slideredit import DoubleSliderEditWidget, SliderEditWidget

form, folder = sys.argv[1:]
sys.path.insert(0, folder)
import level_form

app = QApplication([])
loaded = uic.loadUi(form)
compiled, ui = QDialog(), level_form.Ui_LevelDialog()
ui.setupUi(compiled)
for level, spin in ((loaded.level, loaded.spinBox), (ui.level, ui.spinBox)):
    assert type(level) is SliderEditWidget, type(level)
    assert level.tickStyle() is SliderEditWidget.TickStyle.MinMaxTicks
    level.setValue(-20)
    assert (level.text(), spin.value()) == ('-20 dB', -20), (level.text(), spin.value())
for gain in (loaded.gain, ui.gain):
    assert type(gain) is DoubleSliderEditWidget, type(gain)
    assert (gain.value(), gain.text()) == (-6.5, '-6.5 dB'), (gain.value(), gain.text())
print('the form loads and compiles with the installed module')
EOF
    "${run[@]}" "$python" -m pytest -p no:cacheprovider -q tests/python || ok=1

    dpkg --purge python3-slideredit libslideredit2 >"$work/purge.log" 2>&1 ||
        { cat "$work/purge.log"; ok=1; }
    installed_python=0
    local path
    while read -r path; do
        if [ -e "${path#.}" ] || [ -L "${path#.}" ]; then
            echo "left after the purge: ${path#.}"
            ok=1
        fi
    done < <(expected_library_files libslideredit2; expected_library_files python3-slideredit)
    return $ok
}

# `cmake --install` of each component of the packages' build into a prefix of one's own installs
# the same files as its package, the same bytes but for the binaries (which cpack strips) and
# the pkg-config file (which names the prefix).
cmake_install() {
    local component ok=0
    for component in project1 "${libraries[@]}" python3-slideredit; do
        local prefix=$work/prefix-$component unpacked=$work/unpacked-$component
        local file=$deb
        [ "$component" = project1 ] || file=${library_debs[$component]:-$python_deb}
        dpkg-deb -x "$file" "$unpacked"
        cmake --install "$build" --component "$component" --prefix "$prefix" \
            >"$work/install.log" || { cat "$work/install.log"; return 1; }
        diff -u <(cd "$unpacked/usr" && find . ! -type d | sort) \
            <(cd "$prefix" && find . ! -type d | sort) || { ok=1; continue; }
        local f
        while read -r f; do
            case $f in
            ./bin/Project1 | *.so | *.so.* | *.pc) ;;
            *) cmp "$unpacked/usr/$f" "$prefix/$f" || ok=1 ;;
            esac
        done < <(cd "$prefix" && find . -type f)
    done
    [ -x "$work/prefix-project1/bin/Project1" ] || ok=1
    return $ok
}

check fields
check contents
check library_fields
check library_contents
check installable
check lintian_clean
check desktop_entry
check appstream
check manual_page
check icons
check without_display
check window
check installed_libraries
check python_fields
check installed_python
check cmake_install
# The QML module's package, qml6-module-slideredit, and the reference's, libslideredit-doc,
# have scripts of their own.
qml_module() { bash tests/package/check_qml_module.sh "$build"; }
check qml_module
doc_package() { bash tests/package/check_doc_package.sh "$build"; }
check doc_package

checks_summary package
