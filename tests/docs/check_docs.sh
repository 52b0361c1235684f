#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the API reference (which fails on any member without a comment) and checks it against
# the public headers: each class's page lists every property, slot and signal its header
# declares and every protected function a subclass may override, each with its comment, and
# shows the class under the Qt class it derives from; SliderEditWidget's page names each member
# it inherits from QAbstractSlider with Qt's reference of it, and the main page the slider's
# signals it emits and each class; every picture a page shows was drawn; and each picture
# committed for the README (docs/images/) is the one the reference draws of the same name.
#
#   check_docs.sh BUILD_DIR HTML_DIR IMAGES_DIR HEADER [HEADER ...]
set -euo pipefail
build=$1
html=$2
images=$3
shift 3
headers=("$@")
[ "${#headers[@]}" -gt 0 ] || { echo "no header to check"; exit 2; }

cmake --build "$build" --target docs

# The names in one section of a class's page (Doxygen's anchors: properties, pub-slots,
# signals), and the number of those entries that carry a description.
listed() {
    sed -n "/name=\"$2\"/,/<\/table>/p" "$1" |
        grep -o 'memItemRight" valign="bottom">\(<b>\|<a class="el" href="[^"]*">\)[A-Za-z]*' |
        sed 's/.*>//' | sort -u || true
}
described() {
    sed -n "/name=\"$2\"/,/<\/table>/p" "$1" | grep -c 'class="mdescRight">[^<]' || true
}

failed=0
compare() {
    local page=$1 what=$2 declared=$3 anchor=$4 shown count
    shown=$(listed "$page" "$anchor")
    count=$(wc -w <<<"$declared")
    echo "  $what: $count declared, $(wc -w <<<"$shown") listed, $(described "$page" "$anchor")" \
        "described"
    if [ "$declared" != "$shown" ]; then
        diff -u <(echo "$declared") <(echo "$shown") || true
        failed=1
    fi
    [ "$(described "$page" "$anchor")" -eq "$count" ] || failed=1
}

for header in "${headers[@]}"; do
    # The exported class the header declares, and the Qt class it derives from.
    class=$(sed -n 's/^class SLIDEREDIT_EXPORT \([A-Za-z]*\) : public \([A-Za-z]*\) {$/\1 \2/p' \
        "$header")
    read -r name base <<<"$class"
    [ -n "${name:-}" ] || { echo "$header declares no exported class"; failed=1; continue; }
    page=$html/class$name.html
    [ -s "$page" ] || { echo "no page for $name in $html"; failed=1; continue; }
    echo "$name, a $base ($(basename "$header")):"

    # What the header declares: properties by Q_PROPERTY, slots and signals by their sections.
    flat=$(tr '\n' ' ' <"$header" | tr -s ' ')
    declared_properties=$(grep -o 'Q_PROPERTY( *[A-Za-z:]* [A-Za-z]*' <<<"$flat" |
        awk '{ print $NF }' | sort -u)
    declared_slots=$(sed -n '/^public Q_SLOTS:/,/^[a-zA-Z_ ]*:$/p' "$header" | grep -v '^ *//' |
        grep -o '[a-zA-Z]*(' | tr -d '(' | sort -u || true)
    declared_signals=$(sed -n '/^Q_SIGNALS:/,/^[a-z]*:$/p' "$header" | grep -v '^ *//' |
        grep -o '[a-zA-Z]*(' | tr -d '(' | sort -u || true)
    # Every protected section up to the private one, functions only (not the types of
    # parameters).
    declared_protected=$(sed -n '/^protected:/,/^private:/p' "$header" | grep -v '^ *//' |
        grep -o '[a-zA-Z]* *(' | tr -d '( ' | sort -u || true)
    compare "$page" properties "$declared_properties" properties
    compare "$page" slots "$declared_slots" pub-slots
    compare "$page" signals "$declared_signals" signals
    compare "$page" "protected functions" "$declared_protected" pro-methods
    # The hierarchy puts the class right under its Qt base, and the main page names it.
    grep -A1 "<b>$base</b>" "$html/hierarchy.html" | grep -q "class$name.html" ||
        { echo "the hierarchy shows no $name under $base"; failed=1; }
    grep -q "$name" "$html/index.html" || { echo "the main page names no $name"; failed=1; }
    # The real-valued editor's page shows both of its pictures.
    if [ "$name" = DoubleSliderEditWidget ]; then
        for picture in horizontal-double-gain.png horizontal-double-frequency.png; do
            grep -q "<img src=\"$picture\"" "$page" ||
                { echo "$name's page shows no $picture"; failed=1; }
        done
    fi
    [ "$name" = SliderEditWidget ] || continue

    # The header is read right: its own signal and the functions a subclass overrides are there.
    for member in editingFinished textFromValue valueFromText validate; do
        grep -qx "$member" <<<"$declared_signals"$'\n'"$declared_protected" ||
            { echo "no $member declared"; failed=1; }
    done
    # The slider's members are QAbstractSlider's: the main page names each of its signals.
    for signal in valueChanged sliderPressed sliderMoved sliderReleased rangeChanged \
        actionTriggered; do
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
for look in vertical-default ticks-none ticks-minmax focus pressed-inc dark-scheme suffix editing \
    scale-log scale-power soft-range native-fusion native-windows native-fusion-dark \
    native-style-sheet vertical-native; do
    grep -q -- "$look" <<<"$shown" || { echo "the gallery shows no $look"; failed=1; }
done
# The README's pictures, drawn by the same code.
if [ -n "$images" ] && [ "$images" != - ]; then
    for picture in "$images"/*.png; do
        if ! cmp -s "$picture" "$html/$(basename "$picture")"; then
            echo "$picture is not the reference's $(basename "$picture"): copy" \
                "$html/$(basename "$picture") over it"
            failed=1
        fi
    done
    echo "README pictures: $(find "$images" -name '*.png' | wc -l)"
fi
[ "$failed" -eq 0 ] && echo "docs: the reference matches the headers"
exit "$failed"
