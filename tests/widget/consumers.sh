#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Programs outside the project use the installed library as its users would: the build tree is
# installed into a fresh prefix, the example is built with find_package alone and a small program
# with pkg-config alone, both as C++17 with every warning an error, and both run. The installed
# library is libslideredit.so.2, of version 2.1 for CMake and pkg-config alike, and a program
# that asks for another major version is refused at configure time.
#
#   consumers.sh BUILD_DIR SOURCE_DIR WORK_DIR COMPILER_FLAGS...
set -euo pipefail
BUILD=$1
SOURCE=$2
WORK=$3
shift 3
FLAGS="$*"
rm -rf "$WORK"
mkdir -p "$WORK"
PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" > "$WORK/install.log"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "== find_package"
cmake -S "$SOURCE/examples" -B "$WORK/example" -G Ninja -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_CXX_STANDARD=17 -DCMAKE_CXX_STANDARD_REQUIRED=ON -DCMAKE_CXX_FLAGS="$FLAGS" \
    > "$WORK/example-configure.log"
cmake --build "$WORK/example" > "$WORK/example-build.log"
"$WORK/example/slideredit_example" --check

echo "== pkg-config"
LIBDIR=$(dirname "$(find "$PREFIX" -name slideredit.pc)")
CFLAGS_LIBS=$(PKG_CONFIG_PATH="$LIBDIR" pkg-config --cflags --libs slideredit)
MODVERSION=$(PKG_CONFIG_PATH="$LIBDIR" pkg-config --modversion slideredit)
[ "$MODVERSION" = 2.1 ] || { echo "pkg-config says slideredit $MODVERSION, not 2.1"; exit 1; }
# shellcheck disable=SC2086
g++ -std=c++17 $FLAGS "$SOURCE/examples/main.cpp" -o "$WORK/pkgconfig-example" $CFLAGS_LIBS \
    -Wl,-rpath,"$(dirname "$LIBDIR")"
"$WORK/pkgconfig-example" --check

echo "== the library's version"
SONAME=$(readelf -d "$(dirname "$LIBDIR")/libslideredit.so" |
    sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[ "$SONAME" = libslideredit.so.2 ] || { echo "SONAME $SONAME, not libslideredit.so.2"; exit 1; }
[ -f "$(dirname "$LIBDIR")/libslideredit.so.2.1.0" ] || { echo "no libslideredit.so.2.1.0"; exit 1; }
grep -qF 'set(PACKAGE_VERSION "2.1")' \
    "$(dirname "$LIBDIR")/cmake/SliderEdit/SliderEditConfigVersion.cmake" ||
    { echo "the CMake package is not version 2.1"; exit 1; }
echo "$SONAME, CMake package and pkg-config 2.1"

echo "== another major version"
# The major version before (the ABI before QAbstractSlider) and one after: both refused.
for major in 1 3; do
    mkdir -p "$WORK/version-$major"
    cat > "$WORK/version-$major/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(OtherVersion LANGUAGES CXX)
find_package(SliderEdit $major CONFIG REQUIRED)
CMAKE
    if cmake -S "$WORK/version-$major" -B "$WORK/version-$major/build" \
        -DCMAKE_PREFIX_PATH="$PREFIX" > "$WORK/version-$major.log" 2>&1; then
        echo "find_package(SliderEdit $major) was accepted"
        exit 1
    fi
    grep -q 'version: 2.1' "$WORK/version-$major.log" || { cat "$WORK/version-$major.log"; exit 1; }
    echo "find_package(SliderEdit $major) refused, as it names the installed version 2.1"
done
# A program written for 2.0 takes 2.1, which only adds to it.
mkdir -p "$WORK/version-2.0"
cat > "$WORK/version-2.0/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(EarlierMinor LANGUAGES CXX)
find_package(SliderEdit 2.0 CONFIG REQUIRED)
CMAKE
cmake -S "$WORK/version-2.0" -B "$WORK/version-2.0/build" -DCMAKE_PREFIX_PATH="$PREFIX" \
    > "$WORK/version-2.0.log" 2>&1 || { cat "$WORK/version-2.0.log"; exit 1; }
echo "find_package(SliderEdit 2.0) takes 2.1"
