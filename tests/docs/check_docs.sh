#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the API reference (which fails on any member without a comment) and checks it against
# the public header: the class's page lists every property, slot and signal the header declares
# and every protected function a subclass may override, each with its comment; the reference
# shows the widget as a QAbstractSlider, names the slider's signals it emits and, on the class's
# page, each member it inherits with Qt's reference of it; every picture a page shows was drawn;
# and each picture committed for the README (docs/images/) is the one the reference draws of the
# same name.
#
#   check_docs.sh BUILD_DIR HTML_DIR HEADER [IMAGES_DIR]
set -euo pipefail
build=$1
html=$2
header=$3
images=${4:-}

cmake --build "$build" --target docs
page=$html/classSliderEditWidget.html
[ -s "$page" ] || { echo "no page for SliderEditWidget in $html"; exit 1; }

# The names in one section of the class's page (Doxygen's anchors: properties, pub-slots,
# signals), and the number of those entries that carry a description.
listed() {
    sed -n "/name=\"$1\"/,/<\/table>/p" "$page" |
        grep -o 'memItemRight" valign="bottom">\(<b>\|<a class="el" href="[^"]*">\)[A-Za-z]*' |
        sed 's/.*>//' | sort -u
}
described() {
    sed -n "/name=\"$1\"/,/<\/table>/p" "$page" | grep -c 'class="mdescRight">[^<]'
}
# What the header declares: properties by Q_PROPERTY, slots and signals by their sections.
flat=$(tr '\n' ' ' <"$header" | tr -s ' ')
declared_properties=$(grep -o 'Q_PROPERTY( *[A-Za-z:]* [A-Za-z]*' <<<"$flat" |
    awk '{ print $NF }' | sort -u)
declared_slots=$(sed -n '/^public Q_SLOTS:/,/^[a-zA-Z_ ]*:$/p' "$header" | grep -v '^ *//' |
    grep -o '[a-zA-Z]*(' | tr -d '(' | sort -u)
declared_signals=$(sed -n '/^Q_SIGNALS:/,/^[a-z]*:$/p' "$header" | grep -v '^ *//' |
    grep -o '[a-zA-Z]*(' | tr -d '(' | sort -u)
# Every protected section up to the private one, functions only (not the types of parameters).
declared_protected=$(sed -n '/^protected:/,/^private:/p' "$header" | grep -v '^ *//' |
    grep -o '[a-zA-Z]* *(' | tr -d '( ' | sort -u)

failed=0
compare() {
    local what=$1 declared=$2 anchor=$3 shown count
    shown=$(listed "$anchor")
    count=$(wc -w <<<"$declared")
    echo "$what: $count declared, $(wc -w <<<"$shown") listed, $(described "$anchor") described"
    if [ "$declared" != "$shown" ]; then
        diff -u <(echo "$declared") <(echo "$shown") || true
        failed=1
    fi
    [ "$(described "$anchor")" -eq "$count" ] || failed=1
}
compare properties "$declared_properties" properties
compare slots "$declared_slots" pub-slots
compare signals "$declared_signals" signals
compare "protected functions" "$declared_protected" pro-methods
# The header is read right: its own signal and the functions a subclass overrides are there.
for name in editingFinished textFromValue valueFromText validate; do
    grep -qx "$name" <<<"$declared_signals"$'\n'"$declared_protected" ||
        { echo "no $name declared"; failed=1; }
done

# The slider's members are QAbstractSlider's: the class hierarchy puts the widget under it, and
# the main page names each of its signals.
grep -q '<b>QAbstractSlider</b>' "$html/hierarchy.html" ||
    { echo "the hierarchy shows no QAbstractSlider"; failed=1; }
for signal in valueChanged sliderPressed sliderMoved sliderReleased rangeChanged actionTriggered; do
    grep -q "$signal" "$html/index.html" || { echo "the main page names no $signal"; failed=1; }
done

# The class's page says what the widget inherits from QAbstractSlider, each member with a
# pointer to Qt's own reference of it.
for member in value minimum maximum singleStep pageStep orientation tracking sliderPosition \
    sliderDown invertedAppearance invertedControls triggerAction valueChanged actionTriggered \
    sliderPressed sliderMoved sliderReleased rangeChanged; do
    grep -q "qabstractslider\.html#$member" "$page" ||
        { echo "the class's page points to no Qt reference of $member"; failed=1; }
done

# Every picture shown is there, and the gallery shows the widget's looks.
# (The widget's pictures are named for their orientation; Doxygen's own are not.)
pictures=0
for file in "$html"/*.html; do
    while read -r picture; do
        pictures=$((pictures + 1))
        [ -s "$html/$picture" ] || { echo "$(basename "$file") shows $picture, missing"; failed=1; }
    done < <(grep -o '<img src="\(horizontal\|vertical\)-[a-z0-9-]*\.png"' "$file" | cut -d'"' -f2)
done
shown=$(grep -o '<img src="[a-z0-9-]*\.png"' "$html/gallery.html" | cut -d'"' -f2 | sort -u)
echo "pictures shown: $pictures; in the gallery: $(wc -w <<<"$shown")"
for look in vertical-default ticks-none ticks-minmax focus pressed-inc dark-scheme suffix editing; do
    grep -q -- "$look" <<<"$shown" || { echo "the gallery shows no $look"; failed=1; }
done
# The README's pictures, drawn by the same code.
if [ -n "$images" ]; then
    for picture in "$images"/*.png; do
        if ! cmp -s "$picture" "$html/$(basename "$picture")"; then
            echo "$picture is not the reference's $(basename "$picture"): copy" \
                "$html/$(basename "$picture") over it"
            failed=1
        fi
    done
    echo "README pictures: $(find "$images" -name '*.png' | wc -l)"
fi
[ "$failed" -eq 0 ] && echo "docs: the reference matches the header"
exit "$failed"
