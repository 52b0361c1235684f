// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import SliderEdit

// The type's properties as a program sets and reads them.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: maker
        SliderEdit {}
    }

    TestCase {
        name: "Properties"

        function test_defaults() {
            let item = createTemporaryObject(maker, root)
            compare(item.from, -128)
            compare(item.to, 127)
            compare(item.value, 0)
            compare(item.stepSize, 1)
            compare(item.pageStep, 10)
            compare(item.largeStep, 100)
            compare(item.orientation, Qt.Vertical)
            compare(item.live, true)
            compare(item.pressed, false)
            compare(item.editable, true)
            compare(item.displayText, "0")
            compare(item.tickStyle, SliderEdit.AllTicks)
            compare(item.bevelStyle, SliderEdit.RaisedBevel)
            // The readout is as wide as "-128" in its font, and never narrower than 30 pixels.
            verify(item.displayWidth >= 30)
            compare([item.sliderWidth, item.spinButtonHeight], [14, 10])
            compare([item.bevelWidth, item.borderWidth, item.focusFrame], [1, 2, false])
            compare([item.implicitWidth, item.implicitHeight], [item.displayWidth + 6, 140])
            item.orientation = Qt.Horizontal
            compare([item.implicitWidth, item.implicitHeight], [110 + item.displayWidth, 36])
            verify(item.activeFocusOnTab)
        }

        // The value stays within from..to whatever order the properties come in, and a value
        // the program sets is no move of the user's.
        function test_rangeAndValue_data() {
            return [
                { tag: "in order", props: { from: -100, to: 100, value: 50 }, value: 50 },
                { tag: "value first", props: { value: 150, from: 0, to: 200 }, value: 150 },
                { tag: "above", props: { from: 0, to: 10, value: 50 }, value: 10 },
                { tag: "below", props: { from: 0, to: 10, value: -5 }, value: 0 },
            ]
        }

        function test_rangeAndValue(data) {
            let item = createTemporaryObject(maker, root, data.props)
            let moved = createTemporaryObject(spyMaker, root, { target: item, signalName: "moved" })
            compare(item.value, data.value)
            compare(item.minimumValue, item.from)
            compare(item.maximumValue, item.to)
            item.to = item.from
            compare(item.value, item.from)
            item.value = item.from + 1
            compare(item.value, item.from)
            item.to = item.from + 20
            item.increase()
            item.increase()
            item.decrease()
            compare(item.value, item.from + 1)
            compare(moved.count, 0)
        }

        function test_displayText_data() {
            return [
                { tag: "suffix", props: { suffix: " dB", value: -3 }, text: "-3 dB" },
                { tag: "prefix", props: { prefix: "x", value: 4 }, text: "x4" },
                { tag: "function",
                  props: { value: 12, textFromValue: function(v, locale) { return "#" + v.toString(16) } },
                  text: "#c" },
            ]
        }

        function test_displayText(data) {
            let item = createTemporaryObject(maker, root, data.props)
            compare(item.displayText, data.text)
            let changed = createTemporaryObject(spyMaker, root,
                                                { target: item, signalName: "displayTextChanged" })
            item.value += 1
            compare(changed.count, 1)
        }

        // Styles outside the enumerations are ignored; a colour's reset brings back its default.
        function test_lookProperties() {
            let item = createTemporaryObject(maker, root)
            item.tickStyle = 7
            compare(item.tickStyle, SliderEdit.AllTicks)
            item.tickStyle = SliderEdit.NoTicks
            compare(item.tickStyle, SliderEdit.NoTicks)
            item.bevelStyle = -1
            compare(item.bevelStyle, SliderEdit.RaisedBevel)
            let before = item.sliderMarkColor
            compare(before, Qt.color("blue"))
            item.sliderMarkColor = "red"
            compare(item.sliderMarkColor, Qt.color("red"))
            item.sliderMarkColor = undefined
            compare(item.sliderMarkColor, before)
            compare(item.displayBackgroundColor, Qt.color("black"))
        }

        // Assistive tools see one slider, named by Accessible.name, with its range and step,
        // and a value they set reaches value.
        function test_accessible() {
            let item = createTemporaryObject(maker, root, { from: -10, to: 20, value: 3, stepSize: 2 })
            item.Accessible.name = "Gain"
            let seen = Reference.accessible(item)
            compare(seen.role, "slider")
            compare(seen.name, "Gain")
            compare([seen.value, seen.minimum, seen.maximum, seen.step], [3, -10, 20, 2])
            Reference.setAccessibleValue(item, 7)
            compare(item.value, 7)
        }
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }
}
