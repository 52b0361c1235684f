#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built: its fields and exact file list, that
# apt would install it, lintian, desktop-file-validate and appstreamcli on what it ships, the
# manual page, the icons (tests/package/check_icons.py), the unpacked program without a display
# (and the version it prints) and in a private Xvfb server (its window, class and icon sizes,
# closed like a window manager closes it), and that `cmake --install` of the same build installs
# the same files.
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

work=$(mktemp -d /tmp/project1-package-XXXXXX)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
# Runs one check (a function below, which returns its verdict); its output shows, and a failure
# does not stop the rest.
check() {
    echo "--- $1"
    if "$1"; then
        passed=$((passed + 1))
    else
        echo "FAIL: $1"
        failed=$((failed + 1))
    fi
}

debs=("$build"/project1_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one project1 package in $build/, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
root=$work/root
dpkg-deb -x "$deb" "$root"
echo "checking $deb"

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

installable() {
    apt-get install --simulate --no-install-recommends "./$deb" >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log"; return 1; }
    grep -E '^Inst project1 ' "$work/apt.log"
}

lintian_clean() {
    local status=0
    lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" \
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

# The unpacked program in a private Xvfb: its window shows, carries the program's class and an
# icon in every size, closes when asked, and the program ends normally having printed nothing.
window() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local display
    read -r -t 20 display <"$work/display" || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$display"
    mkdir -m 700 "$work/runtime"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
        "$root/usr/bin/Project1" >"$work/project1.log" 2>&1 &
    app_pid=$!
    local form
    form=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) || true
    [ -n "$form" ] || { echo "no window named Form1"; cat "$work/project1.log"; return 1; }
    local class icon_sizes
    class=$(xprop -id "$form" WM_CLASS)
    icon_sizes=$("$python" tests/package/x11.py icon-sizes "$form" | tr '\n' ' ')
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

# `cmake --install` of the package's build into a prefix of one's own installs the same files,
# the same bytes but for the program (which cpack strips).
cmake_install() {
    local prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
        { cat "$work/install.log"; return 1; }
    diff -u <(cd "$root/usr" && find . ! -type d | sort) <(cd "$prefix" && find . ! -type d | sort) ||
        return 1
    local f ok=0
    while read -r f; do
        [ "$f" = ./bin/Project1 ] || cmp "$root/usr/$f" "$prefix/$f" || ok=1
    done < <(cd "$prefix" && find . ! -type d)
    [ -x "$prefix/bin/Project1" ] || ok=1
    return $ok
}

check fields
check contents
check installable
check lintian_clean
check desktop_entry
check appstream
check manual_page
check icons
check without_display
check window
check cmake_install

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
