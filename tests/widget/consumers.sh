#!/usr/bin/env bash
# Programs outside the project use the installed library as its users would: the build tree is
# installed into a fresh prefix, the example is built with find_package alone and a small program
# with pkg-config alone, both as C++17 with every warning an error, and both run. A program that
# asks for another major version is refused at configure time.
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
# shellcheck disable=SC2086
g++ -std=c++17 $FLAGS "$SOURCE/examples/main.cpp" -o "$WORK/pkgconfig-example" $CFLAGS_LIBS \
    -Wl,-rpath,"$(dirname "$LIBDIR")"
"$WORK/pkgconfig-example" --check

echo "== another major version"
mkdir -p "$WORK/wrong-version"
cat > "$WORK/wrong-version/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(WrongVersion LANGUAGES CXX)
find_package(SliderEdit 2 CONFIG REQUIRED)
CMAKE
if cmake -S "$WORK/wrong-version" -B "$WORK/wrong-version/build" \
    -DCMAKE_PREFIX_PATH="$PREFIX" > "$WORK/wrong-version.log" 2>&1; then
    echo "find_package(SliderEdit 2) was accepted"
    exit 1
fi
grep -q 'version: 1.0' "$WORK/wrong-version.log" || { cat "$WORK/wrong-version.log"; exit 1; }
echo "refused, as it names the installed version 1.0"
