#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The QML module's plugin is a surface over the widget library's editor: it links the library
# and holds no platform and no control of its own, so a program that uses widgets and QML items
# together has one application object, one glyph cache and one table of system colours.
#
#   check_one_platform.sh PLUGIN
set -euo pipefail
plugin=$1

if ! readelf -d "$plugin" | grep -q 'NEEDED.*\[libslideredit\.so\.'; then
    echo "$plugin does not link the widget library"
    exit 1
fi
symbols=$(nm -C --defined-only "$plugin")
hits=$(grep -E -- 'TSliderEdit::|TControl::|TWinControl::|TCanvas::|TBitmap::|GFonts|GSysColors|GThreadPool|GBackdrops|[^A-Za-z]Application$' <<<"$symbols" || true)
if [ -n "$hits" ]; then
    echo "$plugin holds a platform of its own:"
    head -n 5 <<<"$hits" | sed 's/^[0-9a-f]* /    /'
    exit 1
fi
echo "$plugin holds no platform of its own and links the widget library"
