#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package of the widget library's API reference that scripts/package.sh
# built, libslideredit-doc: its fields (the library's version, section doc, for every
# architecture), its files (the reference's pages in /usr/share/doc/slideredit/html, its
# registration with doc-base, and its own copyright and changelog, nothing else), lintian
# without a single tag (information included), doc-base's own check of the registration, the
# same files from `cmake --install` of its component; then the package installed with dpkg, the
# class's page where the registration says the reference is, doc-base's record of it, and the
# package purged again, leaving nothing.
#
#   tests/package/check_doc_package.sh [BUILD_DIR]     (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-package}
package=libslideredit-doc
html=/usr/share/doc/slideredit/html
registration=/usr/share/doc-base/$package.slideredit

found=("$build/$package"_*.deb)
if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
    echo "expected one $package package in $build/, found: ${found[*]}"
    exit 1
fi
deb=${found[0]}
echo "checking $deb"
. tests/package/checks.sh
version=$library_version

work=$(mktemp -d /tmp/doc-package-XXXXXX)
installed=0
cleanup() {
    [ "$installed" -eq 0 ] || dpkg --purge "$package" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT


field() { dpkg-deb -f "$deb" "$1"; }
listed() { dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort; }

fields() {
    local ok=0
    echo "$(field Package) $(field Version), $(field Section), $(field Architecture)," \
        "Depends: $(field Depends)"
    [ "$(field Package)" = "$package" ] || ok=1
    [ "$(field Version)" = "$version" ] || ok=1
    [ "$(basename "$deb")" = "${package}_${version}_all.deb" ] || ok=1
    [ "$(field Architecture)" = all ] || ok=1
    [ "$(field Section)" = doc ] || ok=1
    [[ "$(field Multi-Arch)" =~ ^(no)?$ ]] || { echo "Multi-Arch: $(field Multi-Arch)"; ok=1; }
    [ -n "$(field Description | sed -n 2p)" ] || ok=1
    return $ok
}

contents() {
    local ok=0 others
    others=$(listed | grep -v "^\.$html/" || true)
    diff -u <(
        cat <<LIST
./usr/share/doc-base/$package.slideredit
./usr/share/doc/$package/changelog.gz
./usr/share/doc/$package/copyright
LIST
    ) <(echo "$others") || ok=1
    local page
    for page in index.html classSliderEditWidget.html gallery.html horizontal-default.png \
        doxygen.css; do
        listed | grep -qx "\.$html/$page" || { echo "no $html/$page"; ok=1; }
    done
    dpkg-deb -c "$deb" | awk '
        $2 != "root/root" { print "owner: " $0; bad = 1 }
        $1 ~ /^-/ && $1 != "-rw-r--r--" { print "mode: " $0; bad = 1 }
        END { exit bad }' || ok=1
    dpkg-deb -x "$deb" "$work/unpacked"
    # The registration names the folder the pages are in.
    cat "$work/unpacked$registration"
    grep -qx "Index: $html/index.html" "$work/unpacked$registration" || ok=1
    grep -qx "Files: $html/\*" "$work/unpacked$registration" || ok=1
    # doc-base's own check, which finds the pages it names in the unpacked tree (it exits with
    # 0 whatever it finds).
    install-docs --rootdir "$work/unpacked" --check "$work/unpacked$registration" \
        >"$work/check.log" 2>&1 || true
    cat "$work/check.log"
    grep -q ': No problems found\.$' "$work/check.log" || ok=1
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
    local prefix=$work/prefix ok=0 file
    cmake --install "$build" --component "$package" --prefix "$prefix" >"$work/install.log" ||
        { cat "$work/install.log"; return 1; }
    diff -u <(cd "$work/unpacked/usr" && find . ! -type d | sort) \
        <(cd "$prefix" && find . ! -type d | sort) || return 1
    while read -r file; do
        cmp "$work/unpacked/usr/$file" "$prefix/$file" || ok=1
    done < <(cd "$prefix" && find . -type f)
    return $ok
}

# Installed as a programmer installs it: the class's page where the registration says, and
# doc-base's record of the document (its trigger registers what dpkg puts in /usr/share/doc-base).
installed_reference() {
    local ok=0
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        echo "$package is installed already; this check installs and purges its own"
        return 1
    fi
    installed=1
    dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; return 1; }
    local index page
    index=$(sed -n 's/^Index: //p' "$registration")
    page=$(dirname "$index")/classSliderEditWidget.html
    ls -l "$index" "$page" || ok=1
    grep -q 'SliderEditWidget Class Reference' "$page" || { echo "$page is not the class's"; ok=1; }
    install-docs --status slideredit >"$work/status.log" 2>&1 || ok=1
    cat "$work/status.log"
    grep -q "$index" "$work/status.log" || { echo "doc-base has not registered it"; ok=1; }
    dpkg --purge "$package" >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; ok=1; }
    installed=0
    local path
    while read -r path; do
        if [ -e "${path#.}" ]; then
            echo "left after the purge: ${path#.}"
            ok=1
        fi
    done < <(listed)
    [ ! -e "$html" ] || { echo "$html stays after the purge"; ok=1; }
    install-docs --status slideredit >"$work/status.log" 2>&1 || true
    grep -q "not registered" "$work/status.log" || { echo "doc-base still knows it"; ok=1; }
    return $ok
}

check fields
check contents
check lintian_clean
check cmake_install
check installed_reference

checks_summary "$package"
