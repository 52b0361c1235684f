// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import SliderEdit

// The item shows the widget's pixels for the same properties and size.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: maker
        SliderEdit {}
    }

    TestCase {
        name: "Pixels"
        when: windowShown

        function test_sameAsWidget_data() {
            return [
                { tag: "vertical default", props: {} },
                { tag: "horizontal default", props: { orientation: Qt.Horizontal } },
                { tag: "horizontal range and suffix",
                  props: { orientation: Qt.Horizontal, from: -100, to: 100, value: 42, suffix: " dB" } },
                { tag: "suffix beyond an 8-bit code page",
                  props: { orientation: Qt.Horizontal, value: 5, suffix: " Ω→度" } },
                { tag: "vertical taller, no ticks, lowered",
                  props: { value: -77, tickStyle: SliderEdit.NoTicks, bevelStyle: SliderEdit.LoweredBevel },
                  width: 50, height: 220 },
                { tag: "look properties",
                  props: { orientation: Qt.Horizontal, tickStyle: SliderEdit.MinMaxTicks,
                           displayWidth: 44, sliderWidth: 9, bevelWidth: 2, borderWidth: 3,
                           prefix: "x", value: 100 },
                  width: 200, height: 40 },
                { tag: "colours",
                  props: { value: 12, backgroundColor: "#336699", displayBackgroundColor: "navy",
                           displayFrameColor: "red", displayTextColor: "yellow",
                           rulerColor: "#c0ffc0", sliderBorderColor: "orange",
                           sliderTopColor: "pink", sliderMarkColor: "black",
                           tickColor: "white" } },
                { tag: "spin buttons and space bevel",
                  props: { spinButtonHeight: 14, bevelStyle: SliderEdit.SpaceBevel, value: 127 } },
            ]
        }

        function test_sameAsWidget(data) {
            let props = Object.assign({}, data.props)
            let item = createTemporaryObject(maker, root, props)
            verify(item)
            item.width = data.width !== undefined ? data.width : item.implicitWidth
            item.height = data.height !== undefined ? data.height : item.implicitHeight
            waitForRendering(item)
            compare(Reference.compareWithWidget(item, data.props), "")
        }

        // Texts outside an 8-bit code page read back as set and show as the widget shows them
        // (whose own test sees them differ from '?' in their place).
        function test_textsInAnyScript() {
            let item = createTemporaryObject(maker, root, { value: 5, orientation: Qt.Horizontal })
            item.width = item.implicitWidth
            item.height = item.implicitHeight
            for (let suffix of [" µs", " Ω", "°", " Гц", "度"]) {
                item.suffix = suffix
                compare(item.displayText, "5" + suffix)
                waitForRendering(item)
                compare(Reference.compareWithWidget(item, { orientation: Qt.Horizontal, value: 5,
                                                            suffix: suffix }), "", suffix)
            }
            item.specialValueText = "Выкл"
            item.value = item.from
            compare(item.displayText, "Выкл")
        }

        // The comparison sees a difference of one value, and the picture follows a change.
        function test_differenceIsSeen() {
            let item = createTemporaryObject(maker, root, { value: 5 })
            item.width = item.implicitWidth
            item.height = item.implicitHeight
            waitForRendering(item)
            verify(Reference.compareWithWidget(item, { value: 6 }) !== "")
            item.value = 6
            waitForRendering(item)
            compare(Reference.compareWithWidget(item, { value: 6 }), "")
        }
    }
}
